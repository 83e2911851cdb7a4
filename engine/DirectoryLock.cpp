// SPDX-License-Identifier: MIT
#include "engine/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string ReadAll(int fd) {
    std::string text;
    char buffer[64];
    ssize_t n;
    while ((n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0 && text.size() < 256)
        text.append(buffer, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
    return text;
}

}  // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& dir, const std::filesystem::path& keyFile) {
    if (!keyFile.empty()) {
        keyFd_ = open((dir / keyFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (keyFd_ >= 0 && flock(keyFd_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(keyFd_);
            keyFd_ = -1;
            if (error == EWOULDBLOCK) {
                result_ = Result::HeldElsewhere;
                const int lockFd = open((dir / kFileName).c_str(), O_RDONLY | O_CLOEXEC);
                detail_ = lockFd >= 0 ? ReadAll(lockFd) : "";
                if (lockFd >= 0) close(lockFd);
                if (detail_.empty()) detail_ = "unknown";
                return;
            }
        }
    }
    const std::filesystem::path file = dir / kFileName;
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        detail_ = std::strerror(errno);
        // The key file's lock alone keeps the others out.
        if (keyFd_ >= 0) result_ = Result::Acquired;
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        result_ = error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
        detail_ = result_ == Result::HeldElsewhere ? ReadAll(fd_) : std::strerror(error);
        close(fd_);
        fd_ = -1;
        if (keyFd_ >= 0 && result_ == Result::HeldElsewhere) {
            close(keyFd_);
            keyFd_ = -1;
        }
        return;
    }
    // Who holds it, for the message the next process shows; the lock works without it.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) == 0 && pwrite(fd_, pid.data(), pid.size(), 0) < 0) detail_ = std::strerror(errno);
    result_ = Result::Acquired;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor releases the lock
    // Closed after every store on the file: closing a descriptor of a file drops the process's
    // record locks on it, which SQLite's connections hold.
    if (keyFd_ >= 0) close(keyFd_);
}

}  // namespace engine
