// SPDX-License-Identifier: MIT
#pragma once
// The pilot's launches: the intro from the platform, the short re-launch after a death by the
// laser glow, and the head starts that shoot the pilot up with a score bonus.
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

class PlayerManager;

class PilotLaunch {
public:
    explicit PilotLaunch(PlayerManager& pilot) : pilot_(pilot) {}

    engine::AudioSource* sfxFastStart = nullptr;
    engine::AudioSource* sfxTurboStart = nullptr;
    engine::AudioSource* sfxExplosion = nullptr;
    engine::ParticleSystem* headStartEffect = nullptr;

    engine::Sequence StartIntro();
    engine::Sequence StartIntroResume();
    engine::Sequence ActivateHeadStart(float waitUp, float waitDown);

private:
    // The launch's glide: each frame the progress grows by frame time x `rate` and the pilot
    // moves half the progress of the way left to `target`, until the progress reaches `until`.
    engine::Sequence Glide(engine::Vec3 target, float rate, float until);
    static void PlayGameplayMusic();

    PlayerManager& pilot_;
};
