// SPDX-License-Identifier: MIT
#include "engine/SyncToDisk.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Opens what must reach the disk read-only, hands the descriptor to fsync and closes it again;
// only the file's own sync reports failure.
bool SyncFile(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

void SyncFolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, so its folder is ".".
    const int dir = open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

}  // namespace engine
