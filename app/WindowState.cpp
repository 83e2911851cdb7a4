// SPDX-License-Identifier: MIT
#include "app/WindowState.h"

#include <cstdlib>
#include <system_error>

namespace voltrix {

namespace {

// A relative XDG_STATE_HOME is invalid by the XDG rules and is ignored.
std::filesystem::path StateFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "voltrix";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "state" / "voltrix";
    return {};
}

// Renamed when both folders are on one file system, else copied and removed.
void Move(const std::filesystem::path& from, const std::filesystem::path& to, std::ostream& log) {
    std::error_code ec;
    std::filesystem::create_directories(to.parent_path(), ec);
    std::filesystem::rename(from, to, ec);
    if (ec && std::filesystem::copy_file(from, to, ec)) std::filesystem::remove(from, ec);
    if (ec)
        log << "window: cannot move " << from.string() << " to " << to.string() << " (" << ec.message() << ")\n";
    else
        log << "window: its place is now kept in " << to.string() << "\n";
}

}  // namespace

std::filesystem::path WindowStateFile(const std::filesystem::path& earlier, std::ostream& log) {
    const auto folder = StateFolder();
    if (folder.empty()) return {};
    auto file = folder / "window.json";
    std::error_code ec;
    if (!earlier.empty() && !std::filesystem::exists(file, ec) && std::filesystem::is_regular_file(earlier, ec))
        Move(earlier, file, log);
    return file;
}

}  // namespace voltrix
