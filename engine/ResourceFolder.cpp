// SPDX-License-Identifier: MIT
#include "engine/ResourceFolder.h"

#include <system_error>

namespace engine {

namespace {
// Turns a resource name into an existing regular file by trying an ordered list of root folders,
// one static list shared by the setter, the getter and the search.
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}
}  // namespace

void ResourceFolder::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

const std::vector<std::filesystem::path>& ResourceFolder::Roots() { return RootList(); }

std::filesystem::path ResourceFolder::Find(std::string_view relative) {
    if (relative.empty()) return {};
    std::error_code ec;
    std::filesystem::path path(relative);
    if (path.is_absolute()) return std::filesystem::is_regular_file(path, ec) ? path : std::filesystem::path{};
    for (const auto& root : RootList()) {
        auto candidate = root / path;
        // With an error_code, a root that is missing counts as no match instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace engine
