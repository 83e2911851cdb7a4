// SPDX-License-Identifier: MIT
#pragma once
// A folder kept in the browser's IndexedDB. The page mounts it and loads what was stored before
// the game starts (web/storage.js); WriteBackIfChanged, called between frames, stores it again
// whenever a file in it changed. Frames run whole between two calls, so what is stored is the
// folder between two commits: a commit is stored whole or not at all (IndexedDB writes the
// folder in one transaction), and a tab closed while it writes loses only that change.
#include <filesystem>
#include <string>

namespace engine {

class StoredFolder {
public:
    explicit StoredFolder(std::filesystem::path folder);
    void WriteBackIfChanged();

private:
    std::string Fingerprint() const;  // the files' names, sizes and times of change

    std::filesystem::path folder_;
    std::string stored_;
};

}  // namespace engine
