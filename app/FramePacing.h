#pragma once
// How long a window frame must last at least before the next begins: nothing when presenting
// already waits for the display (vsync) or the player asked for no cap (--no-vsync); otherwise
// one refresh of the display (60 Hz when its rate is unknown).
#include <chrono>

namespace voltrix {

inline std::chrono::nanoseconds FrameInterval(bool pacedByVsync, bool uncapped, int refreshHz) {
    if (pacedByVsync || uncapped) return std::chrono::nanoseconds(0);
    const int hz = refreshHz > 0 ? refreshHz : 60;
    return std::chrono::nanoseconds(1'000'000'000LL / hz);
}

}  // namespace voltrix
