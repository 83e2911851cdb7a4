// SPDX-License-Identifier: MIT
#pragma once
// The pilot's flight: the jet pack's forces every physics step, its flame and sound, the
// direction of gravity, the pilot's body held still or let go, and the red crystal's spell.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class PlayerManager;

class PilotFlight {
public:
    // Jet-pack tuning the game fixes (the scene sets the two fields below to the same values).
    static constexpr float kRisingBrake = 35;         // pull while still rising after a release
    static constexpr float kInitialForceFactor = 40;  // boost per unit of vertical speed
    static constexpr float kReversedForceUp = 20;
    static constexpr float kReversedForceDown = 5;
    // The thruster's sound is one loop for the whole run, faded up with the thrust and down
    // without it: a tap is a swell, not a sound started and stopped.
    static constexpr float kThrusterAttackSeconds = 0.03f;
    static constexpr float kThrusterReleaseSeconds = 0.15f;
    static constexpr float kThrusterCutSeconds = 0.01f;  // switched off without its end

    explicit PilotFlight(PlayerManager& pilot) : pilot_(pilot) {}

    engine::AudioSource* sfxThruster = nullptr;
    engine::ParticleSystem* thruster = nullptr;  // the flame, and every effect below it
    engine::ParticleSystem* reverseGravityEffect = nullptr;

    bool gravityReversed = false;
    bool applyInitialForce = false;
    bool jetpackActive = false;
    float jetpackForceUp = 20;
    float jetpackForceDown = 5;
    float thrusterVolume = 1;  // the thruster loop's level while it thrusts
    bool poisoned = false;
    int32_t numberOfRedCrystalsSection = 0;  // for the run's analytics record

    void EnableInitialForce();
    void EnableThruster();
    void DisableThruster(bool playSound);
    // The thruster's sound fades out, whatever the thumb does: the pilot is dying.
    void SilenceThruster();
    void Move();  // this physics step's jet-pack forces
    void FixGravity();
    void ToggleGravity();
    // Gravity off and kinematic: moved only by the game.
    void HoldBody();
    // Held, and collisions off as well.
    void BlockPlayer();
    void ReleasePlayer();
    void BePoisoned();
    void BeHealthy();

private:
    void SetThrusterEmission(bool on);
    void ThrusterSound(bool on, float seconds);

    PlayerManager& pilot_;
};
