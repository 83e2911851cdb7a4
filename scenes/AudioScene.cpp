// SPDX-License-Identifier: MIT
#include "scenes/AudioScene.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "game/presentation/AudioManager.h"
#include "scenes/AudioClips.h"
#include "scenes/SceneBuilders.h"

namespace {

// The enabled levels the settings switches return to.
constexpr float kMusicStartDb = 0;
constexpr float kEffectsStartDb = -10;
// The clips are mastered to one loudness scale (scenes/AudioClips.h); the music plays as far
// under it as the effects' group does, so an effect's stated loudness says how far above the
// music it stands. The whole mix is then brought up to about -16 LUFS in play, the master
// bus's limiter keeping its peaks under -1 dBFS.
constexpr float kMusicSourceDb = -10;
constexpr float kMixDb = 10;
// Paused: quieter, and the music muffled as if behind a door.
constexpr float kPausedDb = -9;
constexpr float kPausedLowpassHz = 700;

}  // namespace

void ConfigureMixer(engine::AudioMixer& mixer) {
    mixer.ExposeVolume("MusicVolume", engine::AudioGroup::Music, kMusicStartDb);
    mixer.ExposeVolume("SFXVolume", engine::AudioGroup::Effects, kEffectsStartDb);
    mixer.AddSnapshot({"Unpaused", kMixDb, 0});
    mixer.AddSnapshot({"Paused", kMixDb + kPausedDb, kPausedLowpassHz});
}

void AddAudioManager(engine::GameObject& managers) {
    auto& obj = engine::GameObject::Create("AudioManager", managers);
    auto& audio = obj.AddComponent<AudioManager>();
    audio.snapshots = {"Unpaused", "Paused"};
    audio.musics = {clips::kMusicMenu, clips::kMusicGameplay};
    audio.gameplaySfx = {
        clips::kCannonExplosion1, clips::kCannonExplosion2, clips::kCannonExplosion3, clips::kCannonLightsUp,
        clips::kCannonMovement,   clips::kCannonRetreat,    clips::kCannonShot,       clips::kCrystalAppears,
        clips::kCrystalGlow,      clips::kCrystalTaken,     clips::kJetpackEnd,       clips::kJetpackLong,
        clips::kJetPackReversed,  clips::kJetpackShort,     clips::kLaunchExplosion,  clips::kReversedGravity,
        clips::kRobotArmsUp,      clips::kRobotPreShot,     clips::kRobotShot,        clips::kRobotTryThis,
        clips::kShieldGlow,       clips::kShieldHit,
    };
    audio.guiSfx = {clips::kDialogClose, clips::kDialogPopup, clips::kItemBuy,     clips::kItemEquip,
                    clips::kItemUnequip, clips::kMenuSelect,  clips::kFreeCrystals};
    auto& music = AddSound("MusicSource", obj, clips::kMusicMenu, true);
    music.group = engine::AudioGroup::Music;
    music.volume = engine::AudioMixer::DecibelsToGain(kMusicSourceDb);
    audio.musicSource = &music;
}
