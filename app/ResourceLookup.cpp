/*
 * Picks the resource folders by trying the candidates in order and stopping at the first that
 * fits. The result holds either roots or a problem text.
 */
#include "app/ResourceLookup.h"

#include <system_error>

namespace voltrix {

namespace {
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}
}  // namespace

std::vector<std::filesystem::path> BuildTreeResourceRoots() {
    return {VOLTRIX_BUILD_RESOURCES, VOLTRIX_SOURCE_RESOURCES};
}

ResourceRoots FindResourceRoots(const std::filesystem::path& executable, const std::filesystem::path& chosen) {
    if (!chosen.empty()) {
        // A named folder that is missing is an error; it doesn't fall back to the other places.
        if (IsFolder(chosen)) return {{chosen}, {}};
        return {{}, "the resource folder " + chosen.string() + " does not exist"};
    }
    // Two levels up from the file: /usr/bin/voltrix gives /usr/share/voltrix.
    const auto installed = executable.parent_path().parent_path() / "share" / "voltrix";
    if (IsFolder(installed)) return {{installed}, {}};
    // Run from the build tree it was built in: the resources are where the build left them.
    std::error_code ec;
    const auto buildDir = std::filesystem::path(VOLTRIX_BUILD_RESOURCES).parent_path();
    // Compares the folders themselves, not their spelling, so a symlinked path matches; an error
    // counts as no match.
    if (std::filesystem::equivalent(executable.parent_path(), buildDir, ec)) return {BuildTreeResourceRoots(), {}};
    return {{}, "no resources beside " + executable.string() + " (looked for " + installed.string() +
                    "); reinstall the game or name the folder with --resources DIR"};
}

}  // namespace voltrix
