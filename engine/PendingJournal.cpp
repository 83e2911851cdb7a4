// SPDX-License-Identifier: MIT
#include "engine/PendingJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/JsonFile.h"
#include "engine/SyncToDisk.h"

namespace engine {

PendingJournal::PendingJournal(std::filesystem::path file) : file_(std::move(file)) {}

PendingJournal::~PendingJournal() {
    if (fd_ >= 0) close(fd_);
}

bool PendingJournal::Append(const nlohmann::json& entry) {
    if (fd_ < 0) {
        std::error_code ec;
        const bool existed = std::filesystem::exists(file_, ec);
        fd_ = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd_ < 0) return false;
        if (!existed) SyncFolderOf(file_);  // or a power cut could take the new file
    }
    const std::string line = jsonfile::Line(entry) + "\n";
    const off_t before = lseek(fd_, 0, SEEK_END);
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Part of a line would join the next into one that does not parse: cut it off.
            if (before < 0 || ftruncate(fd_, before) != 0) {
                close(fd_);
                fd_ = -1;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return fdatasync(fd_) == 0;
}

std::vector<nlohmann::json> PendingJournal::Entries() const {
    std::vector<nlohmann::json> entries;
    std::string text;
    std::string problem;
    if (!jsonfile::ReadSmall(file_, 64u << 20, text, problem)) return entries;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        nlohmann::json entry = jsonfile::Parse(std::string_view(text).substr(start, end - start), 8, problem);
        if (!entry.is_discarded()) entries.push_back(std::move(entry));
    }
    return entries;
}

bool PendingJournal::HasEntries() const {
    std::error_code ec;
    return std::filesystem::file_size(file_, ec) > 0 && !ec;
}

void PendingJournal::Clear() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

}  // namespace engine
