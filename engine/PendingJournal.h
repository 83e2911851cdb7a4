// SPDX-License-Identifier: MIT
#pragma once
// Changes a store has shown the player but its database has not taken yet (locked by another
// program, a full disk, a read-only file), kept in an append-only file beside it: one change a
// line, as JSON, in the operating system's hands before Append returns, so once the game has
// shown a change no kill or crash of the game loses it. The line then goes to the disk itself
// (against a power cut) on a thread of the journal's own, since a sync on a busy disk can take
// a tenth of a second and a frame must not wait for it; the journal's end waits for the last.
// The store replays the lines at its next start (or as soon as the database takes writes again)
// and clears the file once the database holds them. The file is made only when a first change
// has to wait.
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PendingJournal {
public:
    explicit PendingJournal(std::filesystem::path file);
    ~PendingJournal();
    PendingJournal(const PendingJournal&) = delete;
    PendingJournal& operator=(const PendingJournal&) = delete;

    // False when the line could not be written (a full disk, a read-only folder).
    bool Append(const nlohmann::json& entry);
    // The lines in the order they were written. A last line cut short (the process was killed
    // while writing it) is left out: its change had not been shown yet.
    std::vector<nlohmann::json> Entries() const;
    bool HasEntries() const;
    // Everything is in the database: the file goes.
    void Clear();
    const std::filesystem::path& file() const { return file_; }

private:
    class Syncer;
    std::filesystem::path file_;
    int fd_ = -1;
    std::unique_ptr<Syncer> syncer_;  // made with the first line that waits
};

}  // namespace engine
