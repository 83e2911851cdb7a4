// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Sequence;

namespace {

// Starts coroutine sequences on a component and compares the strings they push to its log with
// what the steps so far should have left. A sequence runs inside StartSequence up to its first
// wait and then moves on as Frames steps the engine, so the counts passed to Frames carry the
// timing checks. The sequences write to the one log by reference, which makes the order between a
// parent and its nested sequence, or between two started side by side, visible in one list.
struct Recorder : engine::Component {
    std::vector<std::string> log;
};

// What a sequence may take (checked where each sequence is compiled): a const reference to
// something with state would bind to a temporary that dies at the first wait.
struct Point {
    float x, y;
};
struct NoCaptures {};
// A non-const lvalue reference cannot bind to a temporary, so these pass although both types have
// state.
static_assert(Sequence::kSafeParameter<Point&> && Sequence::kSafeParameter<Recorder&>);
static_assert(Sequence::kSafeParameter<const NoCaptures&>);  // a captureless lambda's closure
static_assert(!Sequence::kSafeParameter<const Point&> && !Sequence::kSafeParameter<const std::string&>);

Sequence Steps(Recorder& r) {
    r.log.push_back("a");
    co_await engine::NextFrame{};
    r.log.push_back("b");
    co_await engine::NextFrame{};
    r.log.push_back("c");
}

Sequence Inner(Recorder& r) {
    r.log.push_back("inner-start");
    co_await engine::NextFrame{};
    r.log.push_back("inner-end");
}

Sequence Outer(Recorder& r) {
    r.log.push_back("outer-start");
    co_await Inner(r);
    r.log.push_back("outer-end");
}

Sequence WaitGame(Recorder& r, double s) {
    co_await engine::WaitSeconds{s};
    r.log.push_back("game");
}

Sequence WaitReal(Recorder& r, double s) {
    co_await engine::WaitRealSeconds{s};
    r.log.push_back("real");
}

// As a local of a coroutine it lives in the coroutine's frame, so "released" appears when that
// frame is destroyed, even at a wait inside an endless loop. The log it points to must outlive the
// sequence.
struct Guard {
    std::vector<std::string>* log;
    ~Guard() { log->push_back("released"); }
};

Sequence Forever(Recorder& r) {
    Guard g{&r.log};
    for (;;) co_await engine::NextFrame{};
}

class SequenceTest : public EngineFixture {
protected:
    Recorder& Make() { return GameObject::Create("o").AddComponent<Recorder>(); }
};

TEST_F(SequenceTest, StartedSequenceRunsAtOnceThenOnceAFrame) {
    Recorder& r = Make();
    r.StartSequence(Steps(r));
    EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b"}));
    // "c" comes in the first of these three frames; the other two show that a finished sequence
    // adds nothing more.
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(r.HasSequences());
}

TEST_F(SequenceTest, NestedSequenceRunsAtOnceAndResumesItsParentInTheSameStep) {
    Recorder& r = Make();
    r.StartSequence(Outer(r));
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer-start", "inner-start"}));
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(SequenceTest, GameTimeWaitsStopWithTheTimeScaleAndRealTimeWaitsDoNot) {
    Recorder& r = Make();
    context.time.timeScale = 0;
    r.StartSequence(WaitGame(r, 0.5));
    r.StartSequence(WaitReal(r, 1.0));
    // The real wait of 1.0 s needs 60 frames of 1/60 s, so 59 are one short. The game wait gains
    // nothing at scale 0 and still needs its full 0.5 s, 30 frames, once the scale is back at 1.
    Frames(59);
    EXPECT_TRUE(r.log.empty());
    Frames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"real"}));
    context.time.timeScale = 1;
    Frames(29);
    EXPECT_EQ(r.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r.log.back(), "game");
}

TEST_F(SequenceTest, AwaitingAStartedSequenceResumesWhenItEnds) {
    Recorder& r = Make();
    auto waited = r.StartSequence(WaitGame(r, 0.1));
    // The recorder and the handle are parameters, kept in the coroutine's frame. Captures would
    // sit in the closure, a temporary that is gone after this statement, while the sequence is
    // still waiting.
    r.StartSequence([](Recorder& rec, engine::SequenceHandle h) -> Sequence {
        co_await h;
        rec.log.push_back("after");
    }(r, waited));
    Frames(6);
    EXPECT_EQ(r.log, (std::vector<std::string>{"game", "after"}));
}

TEST_F(SequenceTest, StoppingOrDeactivatingEndsSequencesAndReleasesTheirState) {
    Recorder& r = Make();
    r.StartSequence(Forever(r));
    r.StopAllSequences();
    EXPECT_EQ(r.log, (std::vector<std::string>{"released"}));

    r.log.clear();
    r.StartSequence(Forever(r));
    r.gameObject().SetActive(false);
    EXPECT_EQ(r.log, (std::vector<std::string>{"released"}));
    EXPECT_FALSE(r.StartSequence(Forever(r)));  // refused while inactive
}

TEST_F(SequenceTest, ASequenceMayStopItsOwnComponentsSequences) {
    Recorder& r = Make();
    r.StartSequence([](Recorder& rec) -> Sequence {
        co_await engine::NextFrame{};
        // The stop comes from inside the running body, which still carries on to its next wait,
        // hence "after-stop". It is not resumed from there, though three frames would leave time
        // for "never".
        rec.StopAllSequences();
        rec.log.push_back("after-stop");
        co_await engine::NextFrame{};
        rec.log.push_back("never");
    }(r));
    Frames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"after-stop"}));
    EXPECT_FALSE(r.HasSequences());
}

// Adding up 1/60 in floating point can land just under 0.8, which would push the end to a 49th
// frame; 47 frames, about 0.783 s, must still be too few.
TEST_F(SequenceTest, ExactFrameCountWaitsDoNotSlipThroughRounding) {
    Recorder& r = Make();
    r.StartSequence(WaitGame(r, 0.8));
    Frames(47);
    EXPECT_TRUE(r.log.empty());
    Frames(1);  // 48 frames of 1/60 s are 0.8 s
    EXPECT_EQ(r.log, (std::vector<std::string>{"game"}));
}

}  // namespace
