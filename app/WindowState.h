// SPDX-License-Identifier: MIT
#pragma once
// Where the window's place is kept between runs: it is state, not a setting, so it lives in
// $XDG_STATE_HOME/voltrix/window.json (else ~/.local/state/voltrix/window.json). A file an earlier
// version left beside settings.json is moved there once.
#include <filesystem>
#include <ostream>

namespace voltrix {

// The state file, after moving `earlier` there when only `earlier` exists; empty when neither
// XDG_STATE_HOME nor HOME tells where.
std::filesystem::path WindowStateFile(const std::filesystem::path& earlier, std::ostream& log);

}  // namespace voltrix
