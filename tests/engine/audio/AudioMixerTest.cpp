// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioBackend.h"

namespace {

// Runs the mixer and audio sources against a backend that records what reaches it, so the tests
// read gains, filter settings and voices instead of listening. Levels set by name arrive as group
// gains, snapshots as the master gain and lowpass, and plays on a source as entries in the
// backend's voices. The engine fixture is set up before the mixer gets its volumes and snapshots,
// and is torn down before the mixer is reset.
class AudioMixerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer->ExposeVolume("MusicVolume", engine::AudioGroup::Music, 0);
        mixer->ExposeVolume("SFXVolume", engine::AudioGroup::Effects, -10);
        mixer->AddSnapshot({"Unpaused", 0, 0});
        mixer->AddSnapshot({"Paused", -9, 700});
    }
    void TearDown() override {
        EngineFixture::TearDown();  // the sources go while the mixer is still there
        mixer.reset();
    }
    float Gain(engine::AudioGroup g) const { return backend->GroupGain(g); }

    // Members are initialized in the order they are declared, so this has to stay above the two
    // below, which read from it. As mixer is a reference, resetting it in TearDown empties the
    // pointer held in here.
    RecordingMixer recording{context};
    RecordingAudioBackend* backend = recording.backend;
    std::unique_ptr<engine::AudioMixer>& mixer = recording.mixer;
};

TEST_F(AudioMixerTest, LevelsInDecibelsReachTheBackendsGroups) {
    EXPECT_FLOAT_EQ(Gain(engine::AudioGroup::Music), 1);
    EXPECT_NEAR(Gain(engine::AudioGroup::Effects), 0.3162f, 1e-4f) << "-10 dB from the start";

    struct Case {
        const char* name;
        float dB;
        engine::AudioGroup group;
        float gain;
    };
    // Gain is 10^(dB/20): -6.0206 dB gives 0.5 and 0 dB gives 1. Levels below -80 are held at that
    // floor, so -200 reads back as -80. The last case leaves the effects at 0 dB, which the NaN
    // check after the loop relies on.
    for (const Case& c : {Case{"MusicVolume", -80, engine::AudioGroup::Music, 0},
                          Case{"MusicVolume", -6.0206f, engine::AudioGroup::Music, 0.5f},
                          Case{"SFXVolume", -200, engine::AudioGroup::Effects, 0},
                          Case{"SFXVolume", 0, engine::AudioGroup::Effects, 1}}) {
        ASSERT_TRUE(mixer->SetFloat(c.name, c.dB)) << c.name;
        EXPECT_NEAR(Gain(c.group), c.gain, 1e-4f) << c.name << " at " << c.dB;
        float read = 0;
        ASSERT_TRUE(mixer->GetFloat(c.name, read));
        EXPECT_FLOAT_EQ(read, std::max(c.dB, -80.0f));
    }
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0)) << "not exposed";
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", std::nanf(""))) << "kept at 0 dB";
    EXPECT_FLOAT_EQ(Gain(engine::AudioGroup::Effects), 1);
}

TEST_F(AudioMixerTest, SnapshotsMoveTheWholeMixQuieterAndDullerOverTheirTime) {
    EXPECT_EQ(mixer->CurrentSnapshot(), "Unpaused");
    EXPECT_FLOAT_EQ(backend->masterGain, 1);
    ASSERT_TRUE(mixer->TransitionTo("Paused", 0.01f));
    EXPECT_LT(backend->masterGain, 0.5f);
    EXPECT_GT(backend->masterLowpassHz, 0);
    EXPECT_FLOAT_EQ(backend->filterSeconds, 0.01f);
    // An unknown name is refused and changes nothing: the snapshot reached just before stays
    // current.
    EXPECT_FALSE(mixer->TransitionTo("Underwater", 0.01f));
    EXPECT_EQ(mixer->CurrentSnapshot(), "Paused");
    ASSERT_TRUE(mixer->TransitionTo("Unpaused", 0.01f));
    EXPECT_FLOAT_EQ(backend->masterGain, 1);
    EXPECT_EQ(backend->masterLowpassHz, 0);
}

TEST_F(AudioMixerTest, ASourceRestartsItsClipLayersOneShotsAndStopsThemAll) {
    auto& obj = engine::GameObject::Create("pilot");
    auto& source = obj.AddComponent<engine::AudioSource>();
    source.clip = "audio/hum.ogg";
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot("audio/hit.ogg", 0.5f);
    source.Play();  // from the start: the hum again, the hit goes on
    EXPECT_EQ(backend->Playing(), (std::vector<std::string>{"audio/hit.ogg", "audio/hum.ogg"}));
    // Voices are indexed in the order they started, so 0 is the looping hum and 1 the one-shot,
    // which does not take over the source's loop flag.
    EXPECT_EQ(backend->voices[0].volume, 0.5f);
    EXPECT_TRUE(backend->voices[0].loop);
    EXPECT_FALSE(backend->voices[1].loop);
    EXPECT_EQ(source.clip, "audio/hum.ogg") << "a one-shot leaves the source's clip alone";
    // Two calls to Play and one to PlayOneShot: one-shots and restarts both count.
    EXPECT_EQ(source.playCount(), 3);

    source.Stop();
    EXPECT_TRUE(backend->Playing().empty());
    // Started again so that there is something to silence; Stop has already ended the hum and the
    // one-shot alike.
    source.Play();
    obj.SetActive(false);
    EXPECT_TRUE(backend->Playing().empty()) << "an inactive object falls silent";
}

TEST_F(AudioMixerTest, AOneShotIsRecordedForItsOwnLength) {
    auto& source = engine::GameObject::Create("crystal").AddComponent<engine::AudioSource>();
    source.PlayOneShot("audio/ding.ogg", 0.5f);
    // 20 frames are about 0.33 s and the 12 after them bring it to about 0.53 s, so the clip's
    // recorded length has to end between the two.
    Frames(20);
    EXPECT_TRUE(source.isPlaying());
    Frames(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixerTest, TheSameOneShotStartedManyTimesInAFramePlaysOnceAFixedStepLouder) {
    std::vector<engine::AudioSource*> cannons;
    for (int i = 0; i < 5; ++i) {
        auto& source = engine::GameObject::Create("sfx_engage").AddComponent<engine::AudioSource>();
        source.clip = "audio/lock.ogg";
        source.volume = 0.5f;
        cannons.push_back(&source);
    }
    int heard = 0;
    mixer->onStart = [&](const std::string&, const std::string&, engine::AudioGroup) { ++heard; };
    // These five starts fall in one frame, with no mixer update between them, so they share a
    // voice. It is raised by a single kRepeatStepDb over 0.5, not by one step for each repeat, and
    // all five sources still report that they are playing.
    for (auto* c : cannons) c->Play();
    EXPECT_EQ(heard, 5) << "every start is still told of";
    ASSERT_EQ(backend->voices.size(), 1u);
    EXPECT_NEAR(backend->voices[0].volume, 0.5f * std::pow(10.0f, engine::AudioMixer::kRepeatStepDb / 20), 1e-5f);
    for (auto* c : cannons) EXPECT_TRUE(c->isPlaying());

    auto& hum = engine::GameObject::Create("hum").AddComponent<engine::AudioSource>();
    hum.clip = "audio/lock.ogg";
    hum.loop = true;
    hum.Play();
    EXPECT_EQ(backend->voices.size(), 2u) << "a loop is a voice of its own";
    // The update closes the frame. Without it the next Play would count as one more repeat and
    // join the shared voice, instead of opening a third one at the plain volume of 0.5.
    mixer->Update(1.0 / 60);
    cannons[0]->Play();
    EXPECT_EQ(backend->voices.size(), 3u) << "the next frame's start is a new voice";
    EXPECT_FLOAT_EQ(backend->voices[2].volume, 0.5f);
}

}  // namespace
