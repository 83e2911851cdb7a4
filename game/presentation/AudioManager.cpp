#include "game/presentation/AudioManager.h"

void AudioManager::TransitionTo(AudioSnapshot snapshot) { currentSnapshot = snapshot; }

void AudioManager::Play(engine::AudioSource* sfxSource) {
    if (sfxSource) sfxSource->Play();
}

void AudioManager::Play(engine::AudioSource* sfxSource, GameplaySfx sfx) {
    if (!sfxSource) return;
    // A source has one clip at a time: the table's clip replaces it (a missing entry keeps it).
    const auto index = static_cast<size_t>(sfx);
    if (index < gameplaySfx.size()) sfxSource->clip = gameplaySfx[index];
    sfxSource->Play();
}

void AudioManager::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}
