// SPDX-License-Identifier: MIT
#pragma once
// Music, sound effects and the mixer snapshots. The music plays on the manager's own source;
// every other sound on the caller's source, which the manager only tells what to play.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/BaseManager.h"
#include "game/presentation/AudioSnapshot.h"
#include "game/presentation/GUISfx.h"
#include "game/presentation/GameplaySfx.h"
#include "game/presentation/Music.h"

class AudioManager : public BaseManager<AudioManager> {
public:
    static constexpr float kSnapshotSeconds = 0.01f;

    std::vector<std::string> snapshots;          // mixer snapshot names, indexed by AudioSnapshot
    std::vector<engine::AudioClip> musics;       // indexed by Music
    std::vector<engine::AudioClip> gameplaySfx;  // indexed by GameplaySfx
    std::vector<engine::AudioClip> guiSfx;       // indexed by GUISfx
    engine::AudioSource* musicSource = nullptr;

    // The music from its start, looping, in place of any music that plays.
    void Play(Music music);
    // Sounds on the callers' own sources; a missing source or table entry is skipped.
    void Play(engine::AudioSource* sfxSource, GUISfx sfx);       // once, on top of what it plays
    void Play(engine::AudioSource* sfxSource, GameplaySfx sfx);  // once, on top of what it plays
    void Play(engine::AudioSource* sfxSource);                   // its own clip, from the start
    void Stop();                                                 // the music
    void Stop(engine::AudioSource* source);
    void TransitionTo(AudioSnapshot snapshot);

    AudioSnapshot CurrentSnapshot() const { return currentSnapshot; }
    // The music that plays, if any.
    std::optional<Music> PlayingMusic() const;

private:
    void PlayOnce(engine::AudioSource* sfxSource, const std::vector<engine::AudioClip>& table, size_t index);

    AudioSnapshot currentSnapshot = AudioSnapshot::Unpaused;
    std::optional<Music> music;
};
