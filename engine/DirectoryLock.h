#pragma once
// Keeps a second process out of a folder for as long as the lock lives. The lock belongs to the
// operating system (flock on a file in the folder), so it goes with the process however that
// ends, a kill included: a stale lock can never keep the folder shut.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DirectoryLock {
public:
    enum class Result {
        Acquired,       // the folder is ours until the lock is destroyed
        HeldElsewhere,  // another process (or another lock in this one) holds it
        Unavailable,    // no lock file can be made there (missing or read-only folder)
    };

    // Tries once, never waits.
    explicit DirectoryLock(const std::filesystem::path& dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    Result result() const { return result_; }
    // For HeldElsewhere the holder's process id as it wrote it, for Unavailable the reason.
    const std::string& detail() const { return detail_; }

    static constexpr const char* kFileName = ".lock";

private:
    int fd_ = -1;
    Result result_ = Result::Unavailable;
    std::string detail_;
};

}  // namespace engine
