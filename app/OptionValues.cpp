// SPDX-License-Identifier: MIT
#include "app/OptionValues.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace voltrix {

// Turns command-line text into numbers, paths and sizes, or throws BadValue, and probes whether an
// output path can be written. The number is parsed up to the end of the text, so "1.5x" is
// refused, and so is "nan", which from_chars would accept.
float FiniteNumber(const std::string& text, float lo, float hi) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < lo || value > hi) {
        std::ostringstream why;
        why << "expects a number from " << lo << " to " << hi << ", not '" << text << "'";
        throw BadValue(why.str());
    }
    return value;
}

std::filesystem::path NonEmptyPath(const std::string& text) {
    if (text.empty()) throw BadValue("expects a path, not an empty text");
    return text;
}

ScreenSize ScreenSizeValue(const std::string& text) {
    auto x = text.find('x');
    try {
        // This empty message is never seen: the catch below replaces it, as it does WholeNumber's.
        // "10x20x30" splits at the first x and fails on "20x30".
        if (x == std::string::npos) throw BadValue("");
        return {WholeNumber<int>(text.substr(0, x), 1, 16384), WholeNumber<int>(text.substr(x + 1), 1, 16384)};
    } catch (const BadValue&) {
        throw BadValue("expects WxH of whole numbers from 1 to 16384, for example 1080x1920, not '" + text + "'");
    }
}

bool CanWrite(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return false;
    // A pipe or a device is opened once, by the run: a probe would end a pipe's reader (or wait
    // for one to come).
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return access(path.c_str(), W_OK) == 0;
    // Must be read before the open, which creates a missing file; otherwise the removal below
    // could not tell a probe's file from the user's own.
    const bool existed = std::filesystem::exists(status);
    bool ok = static_cast<bool>(std::ofstream(path, std::ios::out | std::ios::app));
    if (ok && !existed) std::filesystem::remove(path, ec);
    return ok;
}

}  // namespace voltrix
