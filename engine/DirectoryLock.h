// SPDX-License-Identifier: MIT
#pragma once
// Keeps a second process out of a folder for as long as the lock lives. The lock belongs to the
// operating system (flock on a file in the folder), so it goes with the process however that
// ends, a kill included: a stale lock can never keep the folder shut.
#include <filesystem>
#include <string>

namespace engine {

class DirectoryLock {
public:
    enum class Result {
        Acquired,       // the folder is ours until the lock is destroyed
        HeldElsewhere,  // another process (or another lock in this one) holds it
        Unavailable,    // no lock file can be made there (missing or read-only folder)
    };

    // Tries once, never waits. `keyFile`, a file in the folder that the holder keeps (created
    // if missing, its contents never touched), is locked too: the lock file can be deleted or
    // replaced by a folder while a game runs, the file whose contents matter cannot be without
    // the game noticing, so a second holder is refused however the folder was changed.
    explicit DirectoryLock(const std::filesystem::path& dir, const std::filesystem::path& keyFile = {});
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    Result result() const { return result_; }
    // For HeldElsewhere the holder's process id as it wrote it, for Unavailable the reason.
    const std::string& detail() const { return detail_; }

    static constexpr const char* kFileName = ".lock";

private:
    int fd_ = -1;
    int keyFd_ = -1;
    Result result_ = Result::Unavailable;
    std::string detail_;
};

}  // namespace engine
