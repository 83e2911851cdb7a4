/*
 * Sets up sound in two separate steps: ConfigureMixer gives the mixer its volumes and snapshots,
 * and AddAudioManager builds the manager object with its clip tables and music source. The steps
 * share no object, only the snapshot names, which have to be spelled alike in both.
 */
#include "scenes/AudioScene.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "game/presentation/AudioManager.h"
#include "scenes/AudioClips.h"
#include "scenes/SceneBuilders.h"

namespace {

// The enabled levels the settings switches return to.
constexpr float kMusicStartDb = 0;
// In amplitude, -10 dB is about 0.32 of full level.
constexpr float kEffectsStartDb = -10;
// Paused: quieter and muffled, as if behind a door.
constexpr float kPausedDb = -9;
constexpr float kPausedLowpassHz = 700;

}  // namespace

void ConfigureMixer(engine::AudioMixer& mixer) {
    mixer.ExposeVolume("MusicVolume", engine::AudioGroup::Music, kMusicStartDb);
    mixer.ExposeVolume("SFXVolume", engine::AudioGroup::Effects, kEffectsStartDb);
    // Unpaused has zero for both values that Paused sets.
    mixer.AddSnapshot({"Unpaused", 0, 0});
    mixer.AddSnapshot({"Paused", kPausedDb, kPausedLowpassHz});
}

void AddAudioManager(engine::GameObject& managers) {
    auto& obj = engine::GameObject::Create("AudioManager", managers);
    auto& audio = obj.AddComponent<AudioManager>();
    // The same names, in the same order, as the snapshots added in ConfigureMixer.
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
    audio.guiSfx = {clips::kDialogClose, clips::kDialogPopup, clips::kItemBuy,      clips::kItemEquip,
                    clips::kItemUnequip, clips::kMenuSelect,  clips::kFreeCrystals};
    // The source sits on a child of the manager's object, and the manager keeps only a pointer to
    // it, so the child must not be removed on its own.
    auto& music = AddSound("MusicSource", obj, clips::kMusicMenu, true);
    music.group = engine::AudioGroup::Music;
    audio.musicSource = &music;
}
