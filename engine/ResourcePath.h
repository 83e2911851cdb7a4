#pragma once
// Where the game's files (sounds, music, images) are found: the one place that turns a
// resource path such as "audio/Menu.ogg" into a file. The folder is the source tree's
// resources/ unless the program names another.
#include <filesystem>
#include <string>

namespace engine {

class ResourcePath {
public:
    static std::filesystem::path Resolve(const std::string& relative);
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
};

}  // namespace engine
