// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "support/EngineFixture.h"

namespace {

// Builds a three-state animator and steps whole frames to pin down when its triggers act. A
// trigger set by a test stays pending until a frame has run, then moves the state and is cleared
// if some transition from the current state, or from any state, accepts it. Each test calls Make
// once for a fresh animator already in its entry state.
class AnimatorTest : public EngineFixture {
protected:
    engine::Animator& Make() {
        auto& a = engine::GameObject::Create("pilot").AddComponent<engine::Animator>();
        a.AddState("Idle");
        a.AddState("Flying");
        a.AddState("Dying");
        a.AddTransition("Idle", "Launch", "Flying");
        // The empty source name matches any state, so "Die" works from Flying in one test and
        // straight from Idle in the other.
        a.AddTransition("", "Die", "Dying");
        return a;
    }
};

TEST_F(AnimatorTest, TriggersAreTakenAtTheEndOfTheFrameFromTheirStateOrFromAny) {
    engine::Animator& a = Make();
    EXPECT_EQ(a.CurrentStateName(), "Idle") << "the first state is the entry";
    a.SetTrigger("Launch");
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "Flying");
    EXPECT_FALSE(a.IsTriggerSet("Launch")) << "used up";
    a.SetTrigger("Die");
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "Dying");
    EXPECT_EQ(a.transitionsTaken(), 2);
}

TEST_F(AnimatorTest, ATriggerNoTransitionCanTakeWaitsUntilResetAndBoolsAreKept) {
    engine::Animator& a = Make();
    a.SetTrigger("Die");
    Frames(1);
    a.SetTrigger("Launch");  // only from Idle
    Frames(3);
    EXPECT_EQ(a.CurrentStateName(), "Dying");
    EXPECT_TRUE(a.IsTriggerSet("Launch"));
    a.ResetTrigger("Launch");
    EXPECT_FALSE(a.IsTriggerSet("Launch"));
    a.SetTrigger("Unknown");
    Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "Dying");

    EXPECT_FALSE(a.GetBool("Reversed"));
    a.SetBool("Reversed", true);
    EXPECT_TRUE(a.GetBool("Reversed"));
    a.SetBool("Reversed", false);
    EXPECT_FALSE(a.GetBool("Reversed"));
}

}  // namespace
