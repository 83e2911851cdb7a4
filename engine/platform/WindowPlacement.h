// SPDX-License-Identifier: MIT
#pragma once
// Where the window was and how big, and whether it was full screen, kept between starts in a
// small JSON file of its own: {"x": 10, "y": 40, "width": 540, "height": 960, "fullscreen": false}.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    // The placement in `file`; nothing (silently) when there is no file, nothing with one line
    // on `log` when it cannot be read or holds a size no window can have.
    static std::optional<WindowPlacement> Load(const std::filesystem::path& file, std::ostream& log);
    // Written whole or not at all (a new file renamed over the old), so a crash never leaves
    // half a file. False, with one line on `log`, when it cannot be written.
    bool Save(const std::filesystem::path& file, std::ostream& log) const;

    // Moved, and shrunk if need be, so that it lies on one of `displays` (the desktop may have
    // changed since it was saved); with no display it stays as it is.
    WindowPlacement FittedTo(const std::vector<Rect>& displays) const;

    static constexpr int kMinSize = 100;
    static constexpr int kMaxSize = 16384;
};

}  // namespace engine
