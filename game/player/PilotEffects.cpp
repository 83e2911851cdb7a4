// SPDX-License-Identifier: MIT
#include "game/player/PilotEffects.h"

#include "game/presentation/AudioManager.h"

namespace pilot {

// Null is skipped here, so callers can pass an unset scene reference.
void Play(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

void Stop(engine::ParticleSystem* effect) {
    if (effect) effect->Stop();
}

void PlaySfx(engine::AudioSource* source) {
    // With no audio manager the request is dropped and nothing plays.
    if (auto* audio = AudioManager::Instance()) audio->Play(source);
}

void StopSfx(engine::AudioSource* source) {
    if (source) source->Stop();
}

}  // namespace pilot
