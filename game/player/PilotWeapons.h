// SPDX-License-Identifier: MIT
#pragma once
// The pilot's shot and shield: blue crystals charge the shot, which fires both ways and ends
// the wave it hits; the shield takes one laser hit per charge, and the hit after the last
// one kills.
#include <cstdint>
#include <string>

#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class PlayerManager;

class PilotWeapons {
public:
    static constexpr float kShotDelay = 0.5f;  // from the trigger to the beams
    static constexpr float kShotRange = 10;    // the ray's length: past the right edge's cannons

    explicit PilotWeapons(PlayerManager& pilot) : pilot_(pilot) {}

    engine::AudioSource* sfxEletrifyingCharge = nullptr;
    engine::AudioSource* sfxEletrifyingPulse = nullptr;
    engine::AudioSource* sfxShot = nullptr;
    engine::AudioSource* sfxVoice = nullptr;
    engine::AudioSource* sfxShieldGlow = nullptr;
    engine::AudioSource* sfxShieldHit = nullptr;
    engine::AudioSource* sfxCannonExplosion = nullptr;
    engine::ParticleSystem* leftLaser = nullptr;
    engine::ParticleSystem* rightLaser = nullptr;
    engine::ParticleSystem* forceField = nullptr;
    engine::ParticleSystem* forceFieldSphere = nullptr;
    engine::ParticleSystem* eletrifyingEffect = nullptr;
    // Images of the shield at 1, 2 and 3 charges left.
    std::string forceField20;
    std::string forceField50;
    std::string forceField100;

    int32_t blueCrystals = 0;
    int32_t crystalsToShot = 3;
    int32_t numberOfShots = 1;
    int32_t totalOfShots = 0;
    int32_t numberOfForceField = 0;
    bool shooting = false;
    // For the run's analytics record.
    int32_t numberOfShotsReleased = 0;
    int32_t numberOfCannonsHit = 0;
    int32_t numberOfBlueCrystalsSection = 0;
    // Testing (--invincible): a laser hit is traced and counted in hitsTaken, and that is all.
    bool invincible = false;
    int32_t hitsTaken = 0;

    // A shot is ready: the charge is full, shots of it are left and none is under way.
    bool CanShoot() const { return !shooting && blueCrystals == crystalsToShot && totalOfShots < numberOfShots; }
    void AddCrystal();  // a blue crystal collected
    engine::Sequence Shoot();
    engine::Sequence CastSpell();
    void ResetShoot();
    void Eletrifying();
    void StopEletrifying();
    void ActivateShield(const std::string& texture);
    void DeactivateShield();
    void Hit();  // a laser reached the pilot

private:
    PlayerManager& pilot_;
};
