// SPDX-License-Identifier: MIT
#include "engine/PendingJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "engine/JsonFile.h"
#include "engine/SyncToDisk.h"

namespace engine {

// Takes the journal's file (and its folder's entry for it) to the disk after each line, off the
// caller's thread; the browser, which starts no threads, syncs at once. It syncs the file by its
// name, so a file cleared meanwhile is simply gone, and one made again is the one synced.
class PendingJournal::Syncer {
public:
    explicit Syncer(std::filesystem::path file) : file_(std::move(file)) {
#ifndef __EMSCRIPTEN__
        thread_ = std::thread([this] { Run(); });
#endif
    }
    ~Syncer() {
#ifndef __EMSCRIPTEN__
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
#endif
    }
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    void Sync(bool madeTheFile) {
#ifdef __EMSCRIPTEN__
        Write(madeTheFile);
#else
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dirty_ = true;
            folderDirty_ = folderDirty_ || madeTheFile;
        }
        wake_.notify_one();
#endif
    }

private:
    void Write(bool folder) {
        SyncFile(file_);
        if (folder) SyncFolderOf(file_);  // or a power cut could take the new file
    }
#ifndef __EMSCRIPTEN__
    // Whatever is still to sync when the journal ends is synced before the thread goes.
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return dirty_ || stop_; });
            if (!dirty_) return;
            const bool folder = std::exchange(folderDirty_, false);
            dirty_ = false;
            lock.unlock();
            Write(folder);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool dirty_ = false;
    bool folderDirty_ = false;
    bool stop_ = false;
    std::thread thread_;
#endif
    std::filesystem::path file_;
};

PendingJournal::PendingJournal(std::filesystem::path file) : file_(std::move(file)) {}

PendingJournal::~PendingJournal() {
    syncer_.reset();
    if (fd_ >= 0) close(fd_);
}

bool PendingJournal::Append(const nlohmann::json& entry) {
    bool made = false;
    if (fd_ < 0) {
        std::error_code ec;
        made = !std::filesystem::exists(file_, ec);
        fd_ = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd_ < 0) return false;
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
    if (!syncer_) syncer_ = std::make_unique<Syncer>(file_);
    syncer_->Sync(made);
    return true;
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
