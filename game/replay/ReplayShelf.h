// SPDX-License-Identifier: MIT
#pragma once
// The replays kept beside the player's data, in its "replays" folder: those of the ten best runs
// and of the ten latest; a run that is neither is deleted when a newer one is kept. A file that
// is not a replay is left alone and listed nowhere.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/replay/Replay.h"

class ReplayShelf {
public:
    static constexpr std::size_t kBest = 10;
    static constexpr std::size_t kLatest = 10;
    static constexpr const char* kExtension = ".vxr";

    explicit ReplayShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}
    static std::filesystem::path FolderIn(const std::filesystem::path& dataDir) { return dataDir / "replays"; }

    struct Entry {
        std::filesystem::path file;
        ReplaySummary summary;
    };
    // Writes `replay` (whole or not at all) and lets go of the runs no longer kept. False, with
    // one line on `log`, when it cannot be written.
    bool Keep(const Replay& replay, std::ostream& log);
    // The kept runs, best first (ties: the earlier run first).
    std::vector<Entry> Best() const;

private:
    std::vector<Entry> All() const;
    std::filesystem::path NewFile(const ReplaySummary& summary) const;
    void Prune() const;
    std::filesystem::path folder_;
};
