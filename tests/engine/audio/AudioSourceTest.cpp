// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

// Checks when a source reports that it is playing, by stepping engine frames and asking after each
// stretch. The first test puts a timed one-shot, a loop and a clip of unknown length on one object
// and freezes game time. The second switches the object off and on again.
class AudioSourceTest : public EngineFixture {};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthInRealTimeAndALoopWhenStopped) {
    auto& obj = engine::GameObject::Create("sounds");
    auto& shot = obj.AddComponent<engine::AudioSource>();
    auto& hum = obj.AddComponent<engine::AudioSource>();
    hum.loop = true;
    auto& click = obj.AddComponent<engine::AudioSource>();  // length unknown

    shot.clipLength = 0.5f;
    shot.Play();
    hum.Play();
    click.Play();
    context.time.timeScale = 0;  // sound goes on while the game is frozen
    Frames(1);
    EXPECT_FALSE(click.isPlaying()) << "ends with the next frame";
    // With the frame before, 29 frames have run and the 0.5 s shot still plays; after 31 it has
    // ended, so its end falls around the 30th.
    Frames(28);
    EXPECT_TRUE(shot.isPlaying());
    Frames(2);
    EXPECT_FALSE(shot.isPlaying());

    // Started inside a frame, after the source's own update: that frame does not count.
    struct Starter : engine::Component {
        engine::AudioSource* source = nullptr;
        void LateUpdate() override {
            if (source) source->Play();
            // Cleared so that the click starts once; a Play in each LateUpdate would leave it
            // playing after the second frame too.
            source = nullptr;
        }
    };
    obj.AddComponent<Starter>().source = &click;
    Frames(1);
    EXPECT_TRUE(click.isPlaying());
    Frames(1);
    EXPECT_FALSE(click.isPlaying());
    Frames(60);
    EXPECT_TRUE(hum.isPlaying());
    hum.Stop();
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_EQ(hum.playCount(), 1);
}

TEST_F(AudioSourceTest, ASourceFallsSilentWhenItsObjectGoesInactive) {
    auto& obj = engine::GameObject::Create("thruster");
    auto& hum = obj.AddComponent<engine::AudioSource>();
    hum.loop = true;
    hum.Play();
    obj.SetActive(false);
    EXPECT_FALSE(hum.isPlaying());
    obj.SetActive(true);
    EXPECT_FALSE(hum.isPlaying());
}

}  // namespace
