// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/GameTrace.h"
#include "game/presentation/AudioManager.h"
#include "scenes/AudioClips.h"
#include "scenes/AudioScene.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace {

// The scene's audio manager on the game's mixer, over a backend that remembers what it played.
class AudioManagerTest : public EngineFixture {
protected:
    // The trace stream is attached and the mixer configured before the manager is added, so the
    // manager comes up on a mixer that is already set up and whatever it logs lands where Traced
    // looks.
    void SetUp() override {
        EngineFixture::SetUp();
        ConfigureMixer(*mixer);
        GameTrace::UseStream(&trace, context.time);
        AddAudioManager(engine::GameObject::Create("Managers"));
        audio = AudioManager::Instance();
        source = &engine::GameObject::Create("Cannon").AddComponent<engine::AudioSource>();
    }
    // The scene is torn down while the trace stream and the mixer still exist, so anything that
    // reaches them on the way out still finds them.
    void TearDown() override {
        EngineFixture::TearDown();
        GameTrace::Close();
        mixer.reset();
    }
    bool Traced(const std::string& text) const { return trace.str().find(text) != std::string::npos; }

    // Members are initialised in declaration order and the next two read from recording, so it
    // must stay above them. mixer is a reference, not a second owner: the reset in TearDown
    // empties the pointer inside recording.
    RecordingMixer recording{context};
    RecordingAudioBackend* backend = recording.backend;
    std::unique_ptr<engine::AudioMixer>& mixer = recording.mixer;
    std::ostringstream trace;
    AudioManager* audio = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioManagerTest, MusicLoopsOnItsOwnGroupAndANewTrackReplacesTheOld) {
    audio->Play(Music::Menu);
    audio->Play(Music::Gameplay);
    // voices keeps the replaced track too, so it counts starts, while Playing() lists what still
    // sounds: two starts here, one clip left.
    ASSERT_EQ(backend->voices.size(), 2u);
    EXPECT_EQ(backend->Playing(), std::vector<std::string>{clips::kMusicGameplay.path});
    EXPECT_TRUE(backend->voices[1].loop);
    EXPECT_EQ(backend->voices[1].group, engine::AudioGroup::Music);
    EXPECT_EQ(audio->PlayingMusic(), Music::Gameplay);
    Frames(60 * 70);
    EXPECT_EQ(audio->PlayingMusic(), Music::Gameplay) << "a loop outlasts its clip";

    audio->Play(Music::Gameplay);
    EXPECT_EQ(backend->voices.size(), 3u) << "the same track starts again from its beginning";
    audio->Stop();
    EXPECT_TRUE(backend->Playing().empty());
    EXPECT_FALSE(audio->PlayingMusic());
    EXPECT_TRUE(Traced(R"("event":"music","music":"Menu")"));
    EXPECT_TRUE(Traced(R"("music":"stopped")"));
}

TEST_F(AudioManagerTest, TableSoundsPlayOnceOnTopOfTheCallersSourceInTheEffectsGroup) {
    source->clip = clips::kCannonMovement.path;
    source->loop = true;
    audio->Play(source);
    audio->Play(source, GameplaySfx::CannonShot);
    audio->Play(source, GUISfx::ItemBuy);
    EXPECT_EQ(backend->Playing(),
              (std::vector<std::string>{clips::kCannonMovement.path, clips::kCannonShot.path, clips::kItemBuy.path}));
    for (auto& v : backend->voices) EXPECT_EQ(v.group, engine::AudioGroup::Effects) << v.clip;
    // The caller's source is set to loop, but a table sound must not inherit that or replace the
    // source's own clip.
    EXPECT_FALSE(backend->voices[1].loop);
    EXPECT_EQ(source->clip, clips::kCannonMovement.path);

    // One call silences the source's loop and both table sounds started through it.
    audio->Stop(source);
    EXPECT_TRUE(backend->Playing().empty());
    audio->Play(nullptr, GameplaySfx::CannonShot);  // a missing source is skipped
    audio->Stop(nullptr);
}

// Enumerators cast to int index these tables, so one added or moved without the same change in its
// table shifts later sounds onto the wrong clips. The sizes catch a missing entry, the sampled
// entries a shift before them.
TEST_F(AudioManagerTest, EveryTableEntryHasItsClipInEnumerationOrder) {
    ASSERT_EQ(audio->gameplaySfx.size(), 22u);
    ASSERT_EQ(audio->guiSfx.size(), 7u);
    EXPECT_EQ(audio->gameplaySfx[static_cast<int>(GameplaySfx::JetpackEnd)].path, clips::kJetpackEnd.path);
    EXPECT_EQ(audio->gameplaySfx[static_cast<int>(GameplaySfx::ShieldHit)].path, clips::kShieldHit.path);
    EXPECT_EQ(audio->guiSfx[static_cast<int>(GUISfx::FreeCrystals)].path, clips::kFreeCrystals.path);
    EXPECT_EQ(audio->musics[static_cast<int>(Music::Menu)].path, clips::kMusicMenu.path);
}

TEST_F(AudioManagerTest, SnapshotsMoveTheMixerOverAHundredthOfASecond) {
    audio->TransitionTo(AudioSnapshot::Unpaused);
    const float playing = backend->masterGain;
    audio->TransitionTo(AudioSnapshot::Paused);
    EXPECT_EQ(mixer->CurrentSnapshot(), "Paused");
    // No frame runs after the transition, so these are the targets handed to the backend along
    // with the glide time, not values read midway.
    EXPECT_FLOAT_EQ(backend->filterSeconds, 0.01f);
    EXPECT_LT(backend->masterGain, 0.5f * playing) << "clearly quieter";
    EXPECT_GT(backend->masterLowpassHz, 0) << "and duller";
    audio->TransitionTo(AudioSnapshot::Unpaused);
    EXPECT_EQ(mixer->CurrentSnapshot(), "Unpaused");
    EXPECT_EQ(audio->CurrentSnapshot(), AudioSnapshot::Unpaused);
    EXPECT_TRUE(Traced(R"("event":"snapshot","snapshot":"Paused")"));
}

}  // namespace
