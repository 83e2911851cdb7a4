// SPDX-License-Identifier: MIT
#include "app/ResourceLookup.h"

#include <sstream>
#include <system_error>

#include "engine/JsonFile.h"

namespace voltrix {

namespace {

// Decides which folders the game's resources come from. FindResourceRoots treats a folder chosen
// by the user as final; otherwise it tries the share folder next to the executable's own, then the
// list a build tree keeps beside the executable, then the installed folder, and the first hit
// wins. Folders are recognised by the marker file, except build-tree roots, which are taken as
// listed. The result carries either roots or a problem text.
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

constexpr const char* kBuildTreeFile = "voltrix-resources.txt";
// Written by the build into the generated resources and installed with them.
constexpr const char* kMarker = "voltrix-resources.marker";

// Asking for the marker instead of the folder alone keeps an empty or unrelated folder of the same
// name from being taken.
bool HoldsResources(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / kMarker, ec);
}

// Why the folder named on the command line will not do, or nothing when it will.
std::string ChosenFolderProblem(const std::filesystem::path& chosen) {
    // The checks go from broad to narrow, so the message names the first thing wrong: missing, not
    // a folder, then no marker.
    std::error_code ec;
    const std::string named = "the resource folder " + chosen.string();
    if (!std::filesystem::exists(chosen, ec)) return named + " does not exist";
    if (!IsFolder(chosen)) return named + " is not a folder";
    if (!HoldsResources(chosen))
        return named + " does not hold the game's resources (no " + std::string(kMarker) +
               " in it); name the folder they were installed in (share/games/voltrix)";
    return {};
}

}  // namespace

std::filesystem::path InstalledResourceFolder() { return VOLTRIX_INSTALLED_RESOURCES; }

std::vector<std::filesystem::path> BuildTreeResourceRoots(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> roots;
    std::string text;
    std::string problem;
    // `problem` is dropped: an unreadable list yields no roots, which FindResourceRoots takes as
    // "not a build tree" before moving on.
    if (!engine::jsonfile::ReadSmall(folder / kBuildTreeFile, 64 * 1024, text, problem)) return roots;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) roots.emplace_back(line);
    return roots;
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    // On an error this is an empty path, which FindResourceRoots handles as an unknown executable.
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

std::vector<std::filesystem::path> BuildTreeResourceRoots() {
    return BuildTreeResourceRoots(RunningExecutable().parent_path());
}

ResourceRoots FindResourceRoots(const std::filesystem::path& executable, const std::filesystem::path& chosen,
                                const std::filesystem::path& installed) {
    // A chosen folder that fails ends the search with its problem, so a mistyped name is reported
    // instead of being covered by another folder.
    if (!chosen.empty()) {
        std::string problem = ChosenFolderProblem(chosen);
        if (problem.empty()) return {{chosen}, {}};
        return {{}, std::move(problem)};
    }
    std::string looked;
    if (executable.empty()) {
        looked = "beside the executable (its path unknown: no /proc), ";
    } else {
        const auto folder = executable.parent_path();
        // For /opt/bin/voltrix, `folder` is /opt/bin and this is /opt/share/games/voltrix, so an
        // installed tree can be moved as a whole.
        const auto beside = folder.parent_path() / "share" / "games" / "voltrix";
        if (HoldsResources(beside)) return {{beside}, {}};
        auto buildTree = BuildTreeResourceRoots(folder);
        if (!buildTree.empty()) return {std::move(buildTree), {}};
        looked = beside.string() + ", " + (folder / kBuildTreeFile).string() + " (a build tree), ";
    }
    if (HoldsResources(installed)) return {{installed}, {}};
    return {{},
            "no resources found (looked in " + looked + installed.string() +
                "); reinstall the game or name the folder with --resources DIR"};
}

}  // namespace voltrix
