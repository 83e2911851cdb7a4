// SPDX-License-Identifier: MIT
#include "game/ui/InterfaceSounds.h"

#include "game/presentation/AudioManager.h"

// Plays the given source through the audio manager, and stays silent when there is no manager.
void InterfaceSounds::Play(engine::AudioSource* source) {
    if (auto* audio = AudioManager::Instance()) audio->Play(source);
}
