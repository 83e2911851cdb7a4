// SPDX-License-Identifier: MIT
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>

#include "engine/JsonFile.h"

namespace engine {

namespace {

// Reads, writes and repositions the window's saved place. Load accepts a file only when its four
// numbers and the full-screen flag are all present, of the right type and in range, with ReadInt
// checking each number before it is narrowed to int. Save writes a temporary file and renames it
// over the real one. FittedTo changes only the copy it returns, so the saved values stay as they
// were.
bool ReadInt(const nlohmann::json& object, const char* name, int lo, int hi, int& out) {
    auto member = object.find(name);
    if (member == object.end() || !member->is_number_integer()) return false;
    const auto value = member->get<long long>();
    if (value < lo || value > hi) return false;
    out = static_cast<int>(value);
    return true;
}

// A window's corner may be anywhere a desktop reaches, far left or above included.
constexpr int kFarAway = 1 << 20;

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file, std::ostream& log) {
    std::string problem;
    const nlohmann::json object = jsonfile::Load(file, problem);
    if (object.is_discarded() && problem.empty()) return std::nullopt;  // none yet
    WindowPlacement p;
    // For JSON that is not an object this iterator is never read: the is_object() test and the
    // comparison with end() come first in the chain below.
    auto fullscreen = object.is_object() ? object.find("fullscreen") : object.end();
    const bool ok = object.is_object() && ReadInt(object, "x", -kFarAway, kFarAway, p.x) &&
                    ReadInt(object, "y", -kFarAway, kFarAway, p.y) &&
                    ReadInt(object, "width", kMinSize, kMaxSize, p.width) &&
                    ReadInt(object, "height", kMinSize, kMaxSize, p.height) && fullscreen != object.end() &&
                    fullscreen->is_boolean();
    if (!ok) {
        log << "window: " << file.string() << " is not a window placement"
            << (problem.empty() ? "" : " (it " + problem + ")") << "; the window opens at its default place\n";
        return std::nullopt;
    }
    p.fullscreen = fullscreen->get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& file, std::ostream& log) const {
    const nlohmann::json object = {
        {"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::error_code ec;
    // The error is not checked here because a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The suffix is added to the full name, so the temporary lies in the same folder and the
    // rename stays within one file system.
    const auto temporary = std::filesystem::path(file).concat(".new");
    {
        // The block closes the stream before the rename, since Windows may refuse to rename an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << jsonfile::Line(object) << '\n';
        out.flush();
        if (!out) {
            log << "window: cannot write " << temporary.string() << "; the window's place is not kept\n";
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        log << "window: cannot write " << file.string() << " (" << ec.message()
            << "); the window's place is not kept\n";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

WindowPlacement WindowPlacement::FittedTo(const std::vector<Rect>& displays) const {
    if (displays.empty()) return *this;
    auto overlap = [&](const Rect& d) {
        const float w = std::min<float>(x + width, d.x + d.w) - std::max<float>(x, d.x);
        const float h = std::min<float>(y + height, d.y + d.h) - std::max<float>(y, d.y);
        return std::max(w, 0.0f) * std::max(h, 0.0f);
    };
    // The display it overlaps most, else the first.
    const Rect* best = &displays.front();
    // With displays 0..1920 and 1920..3200 side by side, a 540 wide window at x 1800 covers 120
    // columns of the first and 420 of the second, so the second wins. A tie keeps the earlier
    // display.
    for (const Rect& d : displays)
        if (overlap(d) > overlap(*best)) best = &d;
    WindowPlacement p = *this;
    // Sizes are settled before the corner, which depends on them. The inner max keeps the upper
    // bound from falling below kMinSize, as std::clamp needs ordered bounds.
    p.width = std::clamp(p.width, kMinSize, std::max(kMinSize, static_cast<int>(best->w)));
    p.height = std::clamp(p.height, kMinSize, std::max(kMinSize, static_cast<int>(best->h)));
    auto within = [](int at, int size, float start, float length) {
        const int lo = static_cast<int>(start);
        // A window larger than the display gets the display's own start as its corner. In the
        // example above, x 1800 is clamped to 1920..2660 and becomes 1920.
        return std::clamp(at, lo, std::max(lo, static_cast<int>(start + length) - size));
    };
    p.x = within(p.x, p.width, best->x, best->w);
    p.y = within(p.y, p.height, best->y, best->h);
    return p;
}

}  // namespace engine
