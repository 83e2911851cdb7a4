// SPDX-License-Identifier: MIT
#pragma once
// How long a window frame must last at least before the next begins: one refresh of the display
// (60 Hz when its rate is unknown), unless the player asked for no cap (--no-vsync). It holds with
// vsync too, since a renderer may say it waits for the display and not do it; where it does, a
// frame has lasted its refresh by the time it is presented, and nothing more is waited.
#include <chrono>

namespace voltrix {

inline std::chrono::nanoseconds FrameInterval(bool uncapped, int refreshHz) {
    if (uncapped) return std::chrono::nanoseconds(0);
    const int hz = refreshHz > 0 ? refreshHz : 60;
    return std::chrono::nanoseconds(1'000'000'000LL / hz);
}

}  // namespace voltrix
