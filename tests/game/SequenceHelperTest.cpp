// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SequenceHelper.h"
#include "support/EngineFixture.h"

namespace {

// Exercises easing, random ranges and coordinate setters as plain calls, and the real-time wait
// inside a running sequence. The wait tests start a coroutine on a component and watch a flag that
// its last statement sets. Where frames matter, they are stepped by hand with no game time and a
// fixed real step, so the flag shows on which frame the wait ended.
TEST(SequenceHelperTest, LerpEasesByASineOfTheProgressClampedAtTheEnds) {
    struct Case {
        float progress, expected;
    };
    // Half way gives a tenth of the span, 0 + 0.1 * 10 = 1, and progress 1 is back at the start
    // value, not at 10.
    for (Case c : {Case{0, 0}, Case{0.5f, 1}, Case{1, 0}, Case{1.5f, 0}, Case{-0.5f, 0}}) {
        EXPECT_FLOAT_EQ(SequenceHelper::SequenceLerp(0.0f, 10.0f, c.progress), c.expected) << c.progress;
    }
    EXPECT_EQ(SequenceHelper::SequenceLerp(0.0f, 10.0f, 1.0f), 0.0f);  // exactly, not nearly
    engine::Vec3 v = SequenceHelper::SequenceLerp(engine::Vec3{0, 0, 0}, engine::Vec3{10, -10, 20}, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_FLOAT_EQ(v.y, -1);
    EXPECT_FLOAT_EQ(v.z, 2);
}

TEST(SequenceHelperTest, RandomHelpersStayInTheirRanges) {
    engine::Random random(0);
    for (int i = 0; i < 1000; ++i) {
        int z = ExtensionMethods::GetZeroOrOne(random);
        EXPECT_TRUE(z == 0 || z == 1);
        float f = ExtensionMethods::GetRandomNumber(random, -2, 3);
        EXPECT_GE(f, -2);
        EXPECT_LE(f, 3);
    }
}

class SequenceHelperFrameTest : public EngineFixture {};

// Exact 1/60 s frames of real time, whose sum falls a hair short of whole seconds: the wait
// still ends on the frame its time is up, while the game is frozen.
TEST_F(SequenceHelperFrameTest, RealSecondsWaitEndsOnTheFrameItsTimeIsUpWhileTheGameIsFrozen) {
    for (float seconds : {1.0f, 3.0f, 0.5f}) {
        SCOPED_TRACE(seconds);
        Clean();
        auto& c = engine::GameObject::Create("c").AddComponent<engine::Component>();
        bool done = false;
        context.time.timeScale = 0;
        // State comes in as parameters, not captures: parameters live in the coroutine frame,
        // while the lambda object is gone after this statement.
        c.StartSequence([](bool& d, float s) -> engine::Sequence {
            co_await SequenceHelper::WaitForRealSeconds(s);
            d = true;
        }(done, seconds));
        // For 0.5 s this is 30: after 29 frames the wait must still hold, and the 30th ends it.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 1; i < frames; ++i) loop.Frame(0.0f, 1.0 / 60.0);
        EXPECT_FALSE(done);
        loop.Frame(0.0f, 1.0 / 60.0);
        EXPECT_TRUE(done);
    }
}

TEST_F(SequenceHelperFrameTest, ANonPositiveRealWaitEndsWithoutWaitingAFrame) {
    auto& c = engine::GameObject::Create("c").AddComponent<engine::Component>();
    bool done = false;
    c.StartSequence([](bool& d) -> engine::Sequence {
        co_await SequenceHelper::WaitForRealSeconds(0);
        d = true;
    }(done));
    // No frame has run since StartSequence, so the body must have finished inside that call.
    EXPECT_TRUE(done);
}

TEST(ExtensionMethodsTest, SetsOneCoordinateOfTheWorldPosition) {
    engine::SceneManager::Shutdown();
    auto& o = engine::GameObject::Create("o");
    o.transform().SetPosition({1, 2, 3});
    ExtensionMethods::SetPositionX(o.transform(), 7);
    ExtensionMethods::SetPositionY(o.transform(), 8);
    ExtensionMethods::SetPositionZ(o.transform(), 9);
    EXPECT_EQ(o.transform().position(), (engine::Vec3{7, 8, 9}));
    engine::SceneManager::Shutdown();
}

}  // namespace
