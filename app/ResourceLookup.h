// SPDX-License-Identifier: MIT
#pragma once
// Which folders hold the game's resources for this executable, looked for in order: the one named
// on the command line; the installed share/games/voltrix beside the executable's folder (any
// prefix); the build tree the executable sits in (named by voltrix-resources.txt, which only a
// build tree holds); and last the install prefix's folder, compiled in, which is found without
// /proc, where the executable cannot know its own path. A folder named on the command line or
// installed counts only when it holds voltrix-resources.marker, which the build writes among
// the resources: an empty folder, or /, is not taken for them.
#include <filesystem>
#include <string>
#include <vector>

namespace voltrix {

struct ResourceRoots {
    std::vector<std::filesystem::path> roots;  // empty when none was found
    std::string problem;                       // why, naming every folder looked in, when none was
};

// The install prefix's resource folder, as compiled in.
std::filesystem::path InstalledResourceFolder();

// `executable` is empty when the system does not tell (no /proc).
ResourceRoots FindResourceRoots(const std::filesystem::path& executable, const std::filesystem::path& chosen,
                                const std::filesystem::path& installed = InstalledResourceFolder());

// The build tree's folders (generated, then kept) for an executable in `folder`, from the
// voltrix-resources.txt the build writes there; empty elsewhere.
std::vector<std::filesystem::path> BuildTreeResourceRoots(const std::filesystem::path& folder);
// The same for the running executable (tests and tools run from their build tree).
std::vector<std::filesystem::path> BuildTreeResourceRoots();

// The running executable's path, or empty when the system does not tell.
std::filesystem::path RunningExecutable();

}  // namespace voltrix
