// SPDX-License-Identifier: MIT
#pragma once
// Plays a kept run again in the window, at the pace it was played (or twice that), under the
// watch bar: pause and play on, 2x, leave. The run's game has a data folder of its own, so
// watching changes none of the player's data; the player's clicks and keys steer the bar and
// never reach the run, whose own input comes from the replay.
#include <filesystem>
#include <iosfwd>

#include "app/GameOptions.h"

namespace engine {
class Window;
}

namespace voltrix {

enum class WatchEnd { Left, WindowClosed };

// The run in `file`; a file that cannot be played is refused with a line on `log` (Left).
WatchEnd WatchInWindow(const std::filesystem::path& file, GameOptions base, engine::Window& window, std::ostream& log);

}  // namespace voltrix
