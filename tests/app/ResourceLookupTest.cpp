// SPDX-License-Identifier: MIT
#include "app/ResourceLookup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds a small tree of folders and asks FindResourceRoots for the resource folders under
// different executables, chosen folders and install prefixes. A chosen folder is used or refused,
// never passed over for another place; without one, the search falls back from the executable's
// surroundings to the prefix. The folders and marker files must be in place before the cases run,
// since the answers depend on what is on disk.
TEST(ResourceLookupTest, ChosenThenBesideTheExecutableThenBuildTreeThenThePrefix) {
    const TempFolder temp;
    const fs::path& base = temp.path();
    for (const char* folder :
         {"usr/games", "usr/share/games/voltrix", "mine", "bare/games", "prefix", "build", "empty"})
        fs::create_directories(base / folder);
    // Only these three folders get the marker; "empty" exists without it, which is what sets it
    // apart from a folder of resources.
    for (const char* folder : {"usr/share/games/voltrix", "mine", "prefix"})
        std::ofstream(base / folder / "voltrix-resources.marker") << "resources\n";
    std::ofstream(base / "file") << "not a folder\n";
    // Neither listed folder is created, so the build tree case expects the list back as written
    // and in its order.
    std::ofstream(base / "build" / "voltrix-resources.txt") << (base / "build" / "resources").string() << "\n"
                                                            << (base / "source").string() << "\n";
    const std::vector<fs::path> buildTree = {base / "build" / "resources", base / "source"};
    const fs::path prefix = base / "prefix", noPrefix = base / "missing";

    struct Case {
        fs::path executable, chosen, installed;
        std::vector<fs::path> roots;
        const char* problem = "";
    };
    const Case cases[] = {
        {base / "usr/games/voltrix", {}, prefix, {base / "usr/share/games/voltrix"}},
        {base / "usr/games/voltrix", base / "mine", prefix, {base / "mine"}},
        {base / "build/voltrix", {}, prefix, buildTree},
        {base / "bare/games/voltrix", {}, prefix, {prefix}},
        {{}, {}, prefix, {prefix}},  // no /proc: the prefix compiled in
        {base / "bare/games/voltrix", {}, noPrefix, {}},
        {{}, {}, noPrefix, {}},
        {base / "usr/games/voltrix", base / "missing", prefix, {}, "does not exist"},
        {base / "usr/games/voltrix", base / "file", prefix, {}, "is not a folder"},
        {base / "usr/games/voltrix", base / "empty", prefix, {}, "does not hold the game's resources"},
        {base / "usr/games/voltrix", "/", prefix, {}, "does not hold the game's resources"},
        {base / "bare/games/voltrix", {}, base / "empty", {}},  // an empty install is none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable.string() + " " + c.chosen.string() + " " + c.installed.string());
        auto found = voltrix::FindResourceRoots(c.executable, c.chosen, c.installed);
        EXPECT_EQ(found.roots, c.roots);
        // A problem is reported exactly when no root was found.
        EXPECT_EQ(found.problem.empty(), !c.roots.empty()) << found.problem;
        EXPECT_NE(found.problem.find(c.problem), std::string::npos) << found.problem;
        if (found.roots.empty() && c.chosen.empty()) {
            EXPECT_NE(found.problem.find(c.installed.string()), std::string::npos) << found.problem;
            if (!c.executable.empty()) {
                // The folder tried beside the executable is named as well: bare/games/voltrix
                // leads to bare/share/games/voltrix. The path is fixed here, so a new failing case
                // with another executable and no chosen folder would need its own.
                EXPECT_NE(found.problem.find((base / "bare/share/games/voltrix").string()), std::string::npos)
                    << found.problem;
            }
        }
    }
}

}  // namespace
