// SPDX-License-Identifier: MIT
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Feeds pointer, key and back events to Input and checks what the game sees in each frame. Events
// wait in a queue until BeginFrame takes them over, and a touch shows one phase a frame, so a
// quick tap is spread over several frames instead of being lost. Input is static state shared by
// the whole process, hence the Reset before and after each test. The scripted test runs tables of
// events against text snapshots; the others look at positions, limits, overflow and the exchange
// of whole input states.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

const char* Name(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enumerators; it then shows in the snapshot as a
    // mismatch.
    return "?";
}

// "id:Phase" for every touch, in index order.
std::string Snapshot() {
    std::string s;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (!s.empty()) s += ' ';
        s += std::to_string(t.fingerId) + ':' + Name(t.phase);
    }
    return s;
}

// One frame of a script: events fed before the frame starts, then what the game sees.
struct Ev {
    char kind;  // 'd'own, 'm'ove, 'u'p, 'c'ancel
    int id;
    Vec2 pos{};
};
struct FrameStep {
    std::vector<Ev> events;
    // The expected Snapshot after BeginFrame; empty when no touch is left.
    std::string seen;
};
struct Script {
    const char* name;
    std::vector<FrameStep> frames;
};

void Feed(const Ev& e) {
    switch (e.kind) {
        case 'd': Input::PointerDown(e.id, e.pos); break;
        case 'm': Input::PointerMove(e.id, e.pos); break;
        case 'u': Input::PointerUp(e.id, e.pos); break;
        case 'c': Input::PointerCancel(e.id); break;
    }
}

TEST_F(InputTest, PhasesFollowTheFingerFrameByFrame) {
    const Vec2 a{100, 200}, b{140, 260};
    // A phase that does not fit into a frame moves to the next one. The double tap feeds four
    // events at once and shows Began, Ended, Began and Ended over four frames, then nothing.
    // Positions are compared from frame to frame, so a move away and back counts as Stationary.
    const std::vector<Script> scripts = {
        {"hold still", {{{{'d', 0, a}}, "0:Began"}, {{}, "0:Stationary"}, {{}, "0:Stationary"}}},
        {"drag and lift",
         {{{{'d', 0, a}}, "0:Began"},
          {{{'m', 0, b}}, "0:Moved"},
          {{}, "0:Stationary"},
          {{{'u', 0, b}}, "0:Ended"},
          {{}, ""}}},
        {"tap shorter than a frame", {{{{'d', 0, a}, {'u', 0, a}}, "0:Began"}, {{}, "0:Ended"}, {{}, ""}}},
        {"slide and lift within a frame",
         {{{{'d', 0, a}, {'m', 0, b}, {'u', 0, b}}, "0:Began"}, {{}, "0:Ended"}, {{}, ""}}},
        {"double tap within a frame",
         {{{{'d', 0, a}, {'u', 0, a}, {'d', 0, b}, {'u', 0, b}}, "0:Began"},
          {{}, "0:Ended"},
          {{}, "0:Began"},
          {{}, "0:Ended"},
          {{}, ""}}},
        {"lift and land again within a frame",
         {{{{'d', 0, a}}, "0:Began"}, {{{'u', 0, a}, {'d', 0, b}}, "0:Ended"}, {{}, "0:Began"}, {{}, "0:Stationary"}}},
        {"cancel", {{{{'d', 0, a}}, "0:Began"}, {{{'c', 0}}, "0:Canceled"}, {{}, ""}}},
        {"cancel right after landing", {{{{'d', 0, a}, {'c', 0}}, "0:Began"}, {{}, "0:Canceled"}, {{}, ""}}},
        {"moving back to where it was is stationary",
         {{{{'d', 0, a}}, "0:Began"}, {{{'m', 0, b}, {'m', 0, a}}, "0:Stationary"}}},
        {"a second down without a lift moves the touch",
         {{{{'d', 0, a}}, "0:Began"}, {{{'d', 0, b}}, "0:Moved"}, {{{'u', 0, b}}, "0:Ended"}}},
        {"moves and lifts of no touch are ignored", {{{{'m', 3, a}, {'u', 3, a}, {'c', 4}}, ""}, {{}, ""}}},
        {"touches keep the order they began in, not their ids",
         {{{{'d', 5, a}}, "5:Began"},
          {{{'d', 1, b}}, "5:Stationary 1:Began"},
          {{{'u', 5, a}}, "5:Ended 1:Stationary"},
          {{}, "1:Stationary"}}},
        {"two fingers landing in one frame",
         {{{{'d', 2, a}, {'d', 1, b}}, "2:Began 1:Began"}, {{{'u', 1, b}}, "2:Stationary 1:Ended"}}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        // Scripts reuse finger 0 and some end with it still down, so each needs a clean start.
        Input::Reset();
        for (std::size_t f = 0; f < script.frames.size(); ++f) {
            for (const auto& e : script.frames[f].events) Feed(e);
            Input::BeginFrame();
            EXPECT_EQ(Snapshot(), script.frames[f].seen) << "frame " << f;
        }
    }
}

TEST_F(InputTest, EventsShowOnlyFromTheNextFrame) {
    Input::PointerDown(0, {1, 2});
    Input::PressBack();
    // Nothing has reached the game yet, neither the touch nor the key.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::BackKeyDown());
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::BackKeyDown());
}

TEST_F(InputTest, PositionsAndDeltas) {
    Input::PointerDown(7, {10, 20});
    Input::PointerMove(7, {50, 20});  // same frame: Began still shows where the finger landed
    Input::BeginFrame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.position, (Vec2{10, 20}));
    EXPECT_EQ(t.deltaPosition, (Vec2{}));

    // No new event is fed: the move queued during the landing frame shows now, with a delta of 50
    // - 10 = 40.
    Input::BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{50, 20}));
    EXPECT_EQ(t.deltaPosition, (Vec2{40, 0}));

    Input::PointerMove(7, {55, 20});
    Input::PointerMove(7, {70, 25});
    Input::BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{70, 25}));
    EXPECT_EQ(t.deltaPosition, (Vec2{20, 5}));  // the whole frame's travel

    Input::BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, (Vec2{}));

    Input::PointerUp(7, {71, 25});
    Input::BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, (Vec2{71, 25}));
    // The lift carries the last bit of travel, 71 - 70 = 1, so no movement is lost when a finger
    // moves as it leaves.
    EXPECT_EQ(t.deltaPosition, (Vec2{1, 0}));
}

// The landing and the lift keep their own positions although both came within one frame.
TEST_F(InputTest, ShortTapEndsWhereTheFingerLeft) {
    Input::PointerDown(0, {10, 10});
    Input::PointerUp(0, {12, 10});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 10}));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{12, 10}));
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    Input::PressBack();
    Input::PressBack();  // two presses in one frame are one key-down
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::SetScreenSize({720, 1280});
    Input::PointerDown(0, {1, 1});
    Input::BeginFrame();
    Input::PointerDown(1, {2, 2});  // queued, not yet seen
    Input::PointerUp(0, {1, 1});
    Input::PressBack();
    Input::Reset();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The screen size returns to its default as well, not only the touches.
    EXPECT_EQ(Input::ScreenSize(), (Vec2{1080, 1920}));
    // A new frame would bring out the queued second finger, the lift and the back key if Reset had
    // cleared only what was visible.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputTest, ScreenSizeIgnoresNonsense) {
    EXPECT_EQ(Input::ScreenSize(), (Vec2{1080, 1920}));
    Input::SetScreenSize({720, 1280});
    // NaN needs a case of its own: each ordered comparison with it is false, so a plain test for
    // zero or less would let it through.
    for (Vec2 bad : {Vec2{0, 100}, Vec2{100, -1}, Vec2{NAN, 100}, Vec2{100, INFINITY}}) Input::SetScreenSize(bad);
    EXPECT_EQ(Input::ScreenSize(), (Vec2{720, 1280}));
}

TEST_F(InputTest, MissingTouchIndexIsHarmless) {
    Input::PointerDown(0, {1, 1});
    Input::BeginFrame();
    // Valid indices run from 0 to TouchCount() - 1. With one touch, 1 is the first beyond the end;
    // such an index yields a touch with phase Canceled.
    for (int index : {-1, 1, 1000}) EXPECT_EQ(Input::GetTouch(index).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, FloodOfEventsNeverLeavesATouchStuck) {
    // A few stray events first, so the flood overflows the queue at each point of a tap.
    for (int pad = 0; pad < 3; ++pad) {
        SCOPED_TRACE(pad);
        Input::Reset();
        for (int i = 0; i < pad; ++i) Input::PointerMove(50 + i, {0, 0});
        // All these moves belong to a finger that never landed.
        for (int i = 0; i < 100000; ++i) Input::PointerMove(0, {float(i), 0});
        for (int i = 0; i < 20000; ++i) {
            Input::PointerDown(1, {float(i), 1});
            Input::PointerMove(1, {float(i), 2});
            Input::PointerUp(1, {float(i), 3});
        }
        for (int i = 0; i < 100; ++i) Input::PointerDown(100 + i, {0, 0});  // more fingers than hands
        Input::BeginFrame();
        // However many fingers land, the game never sees more than 32 touches.
        EXPECT_LE(Input::TouchCount(), 32);
        for (int i = 0; i < 100; ++i) Input::PointerUp(100 + i, {0, 0});
        int frames = 0;
        // Queued taps may take many frames to play out. The limit turns a touch that never ends
        // into a failure instead of an endless loop.
        while (Input::TouchCount() > 0 && frames < 10000) {
            Input::BeginFrame();
            ++frames;
        }
        EXPECT_EQ(Input::TouchCount(), 0) << "a released finger is still held after " << frames << " frames";
    }
}

// A viewer reads its own input while a recording's waits: what is fed while the two are
// exchanged stays in the one held apart, and each comes back as it was left.
TEST(InputApart, AnInputHeldApartKeepsItsTouchesKeysAndQueueAcrossTheExchange) {
    // This test does not use the fixture, so it resets the shared state itself here and at its
    // end.
    Input::Reset();
    Input::PointerDown(1, {100, 200});
    Input::BeginFrame();
    Input::SetKey(engine::Key::Right, true);  // waits for the next frame
    Input::Apart viewer;
    // Swaps the live state with the fresh one: `viewer` now holds the touch and the waiting key,
    // and the live input starts empty.
    Input::Exchange(viewer);
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::PressBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(Input::GetKey(engine::Key::Right));
    Input::Exchange(viewer);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Stationary, not Began: the touch was already seen before the exchange, and the frame run in
    // between did not advance it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The key press fed before the first exchange was still queued and comes out in the first
    // frame after the return.
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Right));
    // The back key was pressed in the other state and went away with it.
    EXPECT_FALSE(Input::BackKeyDown());
    Input::Reset();
}

}  // namespace
