// SPDX-License-Identifier: MIT
#pragma once
// Changes a store has shown the player but its database has not taken yet (locked by another
// program, a full disk, a read-only file), kept in an append-only file beside it: one change a
// line, as JSON, written and synced to the disk before Append returns, so once the game has
// shown a change no kill, crash or power cut loses it. The store replays the lines at its next
// start (or as soon as the database takes writes again) and clears the file once the database
// holds them. The file is made only when a first change has to wait.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PendingJournal {
public:
    explicit PendingJournal(std::filesystem::path file);
    ~PendingJournal();
    PendingJournal(const PendingJournal&) = delete;
    PendingJournal& operator=(const PendingJournal&) = delete;

    // False when the line could not be written and synced (a full disk, a read-only folder).
    bool Append(const nlohmann::json& entry);
    // The lines in the order they were written. A last line cut short (the process was killed
    // while writing it) is left out: its change had not been shown yet.
    std::vector<nlohmann::json> Entries() const;
    bool HasEntries() const;
    // Everything is in the database: the file goes.
    void Clear();
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace engine
