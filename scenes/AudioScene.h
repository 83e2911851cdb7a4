// SPDX-License-Identifier: MIT
#pragma once
// The game's sound set-up: the mixer's groups and snapshots, and the audio manager with its
// music source and clip tables.
namespace engine {
class AudioMixer;
class GameObject;
}  // namespace engine

void ConfigureMixer(engine::AudioMixer& mixer);
void AddAudioManager(engine::GameObject& managers);
