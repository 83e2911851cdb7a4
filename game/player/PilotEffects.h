// SPDX-License-Identifier: MIT
#pragma once
// Effects and sounds of the pilot's parts, each of which the scene may leave unset.
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace pilot {

void Play(engine::ParticleSystem* effect);
void Stop(engine::ParticleSystem* effect);
// Through the audio manager, which keeps the sound-effects setting.
void PlaySfx(engine::AudioSource* source);
void StopSfx(engine::AudioSource* source);

}  // namespace pilot
