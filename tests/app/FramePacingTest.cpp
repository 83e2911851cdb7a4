// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacing.h"

namespace {

// Checks the wait between frames: none when uncapped, otherwise one refresh in whole nanoseconds.
TEST(FramePacingTest, NoVsyncIsUncappedOtherwiseTheDisplaysRefreshIsWaitedFor) {
    using std::chrono::nanoseconds;
    struct Case {
        bool uncapped;
        int hz;
        long long expected;
    };
    // The fraction is dropped, not rounded: 1,000,000,000 / 60 is 16,666,666.67 and gives
    // 16666666. A rate of 0 gives the 60 Hz interval.
    const Case cases[] = {
        {true, 60, 0},
        {false, 144, 6944444},
        {false, 60, 16666666},
        {false, 0, 16666666},
    };
    for (const auto& c : cases)
        EXPECT_EQ(voltrix::FrameInterval(c.uncapped, c.hz), nanoseconds(c.expected))
            << "uncapped " << c.uncapped << " " << c.hz << " Hz";
}

}  // namespace
