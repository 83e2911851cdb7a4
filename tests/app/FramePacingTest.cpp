/*
 * Checks the wait between frames that FrameInterval works out from the vsync setting, the uncapped
 * setting and the display's refresh rate.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacing.h"

namespace {

TEST(FramePacingTest, VsyncAlonePacesNoVsyncIsUncappedOtherwiseTheDisplaysRefreshIsWaitedFor) {
    using std::chrono::nanoseconds;
    struct Case {
        bool vsync, uncapped;
        int hz;
        long long expected;
    };
    // An interval is a billion nanoseconds divided by the rate, rounded down: 144 Hz gives
    // 6944444. A rate of 0 is paced as 60 Hz.
    const Case cases[] = {
        {true, false, 60, 0},       {true, false, 144, 0},        {false, true, 60, 0},
        {false, false, 144, 6944444}, {false, false, 60, 16666666}, {false, false, 0, 16666666},
    };
    for (const auto& c : cases)
        EXPECT_EQ(voltrix::FrameInterval(c.vsync, c.uncapped, c.hz), nanoseconds(c.expected))
            << "vsync " << c.vsync << " uncapped " << c.uncapped << " " << c.hz << " Hz";
}

}  // namespace
