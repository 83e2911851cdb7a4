// SPDX-License-Identifier: MIT
#include "engine/platform/web/StoredFolder.h"

#include <emscripten.h>

#include <chrono>
#include <system_error>

namespace engine {

// Detects changes by comparing a text listing of the folder with the one from the last store. The
// constructor takes the first listing, so files already there do not trigger a store; it relies on
// folder_ being declared before stored_.
StoredFolder::StoredFolder(std::filesystem::path folder) : folder_(std::move(folder)), stored_(Fingerprint()) {}

std::string StoredFolder::Fingerprint() const {
    std::string print;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto changed = it->last_write_time(ec).time_since_epoch();
        print += it->path().string() + ' ' + std::to_string(it->file_size(ec)) + ' ' +
                 std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(changed).count()) + '\n';
    }
    return print;
}

void StoredFolder::WriteBackIfChanged() {
    std::string now = Fingerprint();
    if (now == stored_) return;
    // Remembered before the store is started, so the next call does not start another for the same
    // change.
    stored_ = std::move(now);
    EM_ASM(Module.voltrixStorage.store());
}

}  // namespace engine
