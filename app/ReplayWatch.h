// SPDX-License-Identifier: MIT
#pragma once
// Plays a kept run again, headless and as fast as the machine goes, on a data folder of its own
// (made in the system's temporary folder and removed after), so the player's data never changes.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/GameOptions.h"
#include "game/replay/Replay.h"

namespace voltrix {

struct WatchResult {
    int score = 0;                    // the pilot's at the game over (or the last frame)
    std::uint64_t gameOverFrame = 0;  // 0: no game over came
    std::string problem;              // why it could not be played, or empty
};

// A folder of the watch's own (mkdtemp's, so no other user can have made it first), removed
// when the watch ends; empty when the system has no temporary folder.
class WatchFolder {
public:
    WatchFolder();
    ~WatchFolder();
    WatchFolder(const WatchFolder&) = delete;
    WatchFolder& operator=(const WatchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game that plays `replay` again: `base` (the resources, a trace) set to start where the run
// began, on `dataDir`, offline, keeping no replays of its own. `replay` must outlive the game.
GameOptions WatchOptions(const Replay& replay, GameOptions base, const std::filesystem::path& dataDir);

// Why this game will not play `summary`'s run (another version plays differently), or empty.
std::string RefusalOf(const ReplaySummary& summary);

// `base` gives what is not the run's (the resources, a trace to write).
WatchResult WatchHeadless(const Replay& replay, GameOptions base, std::ostream& log);

}  // namespace voltrix
