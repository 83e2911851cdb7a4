#pragma once
// Music, sound effects and the mixer snapshots.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/BaseManager.h"
#include "game/presentation/AudioSnapshot.h"
#include "game/presentation/GameplaySfx.h"
#include "game/presentation/Music.h"

class AudioManager : public BaseManager<AudioManager> {
public:
    void TransitionTo(AudioSnapshot snapshot);
    AudioSnapshot CurrentSnapshot() const { return currentSnapshot; }

    // Sounds on the callers' own sources; a missing source is skipped.
    void Play(engine::AudioSource* sfxSource);                   // its own clip, from the start
    void Play(engine::AudioSource* sfxSource, GameplaySfx sfx);  // a clip of the gameplay table
    void Stop(engine::AudioSource* source);

    std::vector<std::string> gameplaySfx;  // clip paths, indexed by GameplaySfx

    // The track that plays; a music source and its clips come with the sound settings.
    void PlayMusic(Music music) {
        currentMusic = music;
        musicPlaying = true;
    }
    Music currentMusic = Music::Gameplay;
    bool musicPlaying = false;

private:
    AudioSnapshot currentSnapshot = AudioSnapshot::Unpaused;
};
