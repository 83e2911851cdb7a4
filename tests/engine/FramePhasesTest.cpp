// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/FramePhases.h"

namespace {

using engine::FramePhase;

// A host that only says which of its phases ran, in order.
struct RecordingHost final : engine::FrameHost {
    std::string ran;
    bool takeInput = true;
    void Steer() override { ran += "steer "; }
    bool TakeInput() override {
        // Noted before the answer is returned, so a frame that ends here still shows its input
        // phase.
        ran += "input ";
        return takeInput;
    }
    void CommitStores() override { ran += "commit "; }
    void UpdateAudio(double) override { ran += "audio "; }
    void Render() override { ran += "render "; }
    void Present() override { ran += "present "; }
};

TEST(FrameLoopTest, AFrameRunsTheHostsPhasesInOrderAndStopsAfterAnInputThatEndsIt) {
    engine::Context context;
    engine::FrameLoop loop(context);
    RecordingHost host;
    loop.SetHost(&host);
    loop.Frame(1.0f / 60);
    EXPECT_EQ(host.ran, "steer input commit audio render present ");
    // The phases append to one string, so without this the second frame's record would follow the
    // first's.
    host.ran.clear();
    host.takeInput = false;
    loop.Frame(1.0f / 60);
    EXPECT_EQ(host.ran, "steer input ");
}

TEST(FramePhasesTest, FramesAreKeptOnlyWhileTimingIsOnAndRestartBeginsAnewWindow) {
    engine::Context context;
    engine::FrameLoop loop(context);
    RecordingHost host;
    loop.SetHost(&host);
    // This frame runs before timing is switched on and must not count: of the three frames here,
    // two are kept.
    loop.Frame(1.0f / 60);
    EXPECT_EQ(loop.phases().Frames(), 0);
    loop.phases().SetTiming(true);
    loop.Frame(1.0f / 60);
    loop.Frame(1.0f / 60);
    EXPECT_EQ(loop.phases().Frames(), 2);
    EXPECT_GT(loop.phases().SlowestFrame(), 1u);
    // Zero is allowed, as a phase that does next to nothing can finish within one tick of the
    // clock.
    for (double seconds : loop.phases().LastFrame()) EXPECT_GE(seconds, 0);
    loop.phases().Restart();
    EXPECT_EQ(loop.phases().Frames(), 0);
    // A name of two words is expected in lower case with an underscore, unlike the enumerator.
    EXPECT_EQ(engine::FramePhaseName(FramePhase::LateUpdate), "late_update");
    EXPECT_EQ(engine::FramePhaseName(FramePhase::Present), "present");
}

}  // namespace
