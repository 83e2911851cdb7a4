// SPDX-License-Identifier: MIT
#pragma once
// What a file's contents or a folder's entries need to be on the disk, not only in the
// operating system's hands, before the game goes on: a power cut could take them otherwise.
#include <filesystem>

namespace engine {

// The file's contents. False when it cannot be opened or synced.
bool SyncFile(const std::filesystem::path& file);
// The folder's entry for `file` (a file made, renamed or removed there).
void SyncFolderOf(const std::filesystem::path& file);

}  // namespace engine
