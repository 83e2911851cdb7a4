// SPDX-License-Identifier: MIT
#pragma once
// Strict readers of command-line values. Each reads the whole text or throws BadValue with a
// line that says what was expected; nothing is rounded, clamped or wrapped into range.
#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace voltrix {

struct BadValue : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A whole number in [lo, hi], written in decimal digits (a leading '-' only for signed types).
template <class Int>
Int WholeNumber(const std::string& text, Int lo = std::numeric_limits<Int>::min(),
                Int hi = std::numeric_limits<Int>::max()) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < lo || value > hi)
        throw BadValue("expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not '" +
                       text + "'");
    return value;
}

// A finite decimal number in [lo, hi].
float FiniteNumber(const std::string& text, float lo, float hi);

// A path that names something: an empty one would silently mean a default.
std::filesystem::path NonEmptyPath(const std::string& text);

struct ScreenSize {
    int width = 0;
    int height = 0;
};
// WxH, both whole numbers from 1 to 16384.
ScreenSize ScreenSizeValue(const std::string& text);

// True if `path` can be written without harming what is there: an existing file is opened for
// appending and left as it was; a new one is created and removed again; a pipe or a device is
// only asked whether it may be written, never opened.
bool CanWrite(const std::filesystem::path& path);

}  // namespace voltrix
