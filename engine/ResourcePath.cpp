/*
 * Joins resource names to one replaceable root, ENGINE_RESOURCE_DIR until SetRoot is called;
 * Resolve does not check that the file exists.
 */
#include "engine/ResourcePath.h"

namespace engine {

namespace {
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = ENGINE_RESOURCE_DIR;
    return root;
}
}  // namespace

std::filesystem::path ResourcePath::Resolve(const std::string& relative) { return RootStorage() / relative; }

void ResourcePath::SetRoot(const std::filesystem::path& root) { RootStorage() = root; }

const std::filesystem::path& ResourcePath::Root() { return RootStorage(); }

}  // namespace engine
