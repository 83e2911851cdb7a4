#pragma once
// Which folders hold the game's resources for this executable: the one named on the command
// line, else the installed share/voltrix beside the executable's bin/, else the build tree the
// executable was built in.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace voltrix {

struct ResourceRoots {
    std::vector<std::filesystem::path> roots;  // empty when none was found
    std::string problem;                       // why, for the player, when none was found
};

ResourceRoots FindResourceRoots(const std::filesystem::path& executable, const std::filesystem::path& chosen);

// The build tree's folders (generated, then kept), as compiled in.
std::vector<std::filesystem::path> BuildTreeResourceRoots();

}  // namespace voltrix
