// SPDX-License-Identifier: MIT
#include "game/presentation/AudioManager.h"

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/GameTrace.h"

namespace {
// Turns enum values into table entries and hands them to audio sources. Music replaces the clip on
// the manager's own source and is remembered, so PlayingMusic can name it; effects go through
// PlayOnce to the caller's source. Snapshot changes are passed to the mixer, if there is one. The
// tables must be filled in the order of their enums.
const char* MusicName(Music music) { return music == Music::Menu ? "Menu" : "Gameplay"; }
}  // namespace

void AudioManager::Play(Music which) {
    // A negative enum value becomes a huge index here, so the single size check below rejects it
    // too.
    const auto index = static_cast<size_t>(which);
    if (!musicSource || index >= musics.size()) return;
    musicSource->clip = musics[index].path;
    musicSource->clipLength = musics[index].length;
    musicSource->loop = true;
    musicSource->Play();
    music = which;
    GameTrace::Emit("music", {{"music", MusicName(which)}});
}

void AudioManager::Stop() {
    if (musicSource) musicSource->Stop();
    music.reset();
    GameTrace::Emit("music", {{"music", "stopped"}});
}

std::optional<Music> AudioManager::PlayingMusic() const {
    // The remembered music alone is not enough: the source may have stopped by itself, so it is
    // asked as well.
    return musicSource && musicSource->isPlaying() ? music : std::nullopt;
}

void AudioManager::PlayOnce(engine::AudioSource* sfxSource, const std::vector<engine::AudioClip>& table, size_t index) {
    if (!sfxSource) return;
    // A table without the entry plays silence, so the source still shows it was asked to play.
    if (index < table.size())
        sfxSource->PlayOneShot(table[index].path, table[index].length);
    else
        sfxSource->PlayOneShot({}, 0);
}

void AudioManager::Play(engine::AudioSource* sfxSource, GUISfx sfx) {
    PlayOnce(sfxSource, guiSfx, static_cast<size_t>(sfx));
}

void AudioManager::Play(engine::AudioSource* sfxSource, GameplaySfx sfx) {
    PlayOnce(sfxSource, gameplaySfx, static_cast<size_t>(sfx));
}

void AudioManager::Play(engine::AudioSource* sfxSource) {
    if (sfxSource) sfxSource->Play();
}

void AudioManager::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}

void AudioManager::TransitionTo(AudioSnapshot snapshot) {
    // Recorded before the table check, so CurrentSnapshot gives the last one requested even when
    // the table has no name for it and the mixer is left alone.
    currentSnapshot = snapshot;
    const auto index = static_cast<size_t>(snapshot);
    if (index >= snapshots.size()) return;
    if (auto* mixer = context().Find<engine::AudioMixer>()) mixer->TransitionTo(snapshots[index], kSnapshotSeconds);
    GameTrace::Emit("snapshot", {{"snapshot", snapshots[index]}});
}
