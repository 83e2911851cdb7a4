/*
 * Builds a small tree of folders under the test temp folder and asks FindResourceRoots which
 * resource roots belong to an executable path, with and without a chosen folder.
 */
#include "app/ResourceLookup.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ResourceLookupTest, ChosenThenInstalledThenBuildTree) {
    const fs::path base = fs::path(testing::TempDir()) / "resource-lookup-test";
    fs::remove_all(base);
    fs::create_directories(base / "usr" / "bin");
    fs::create_directories(base / "usr" / "share" / "voltrix");
    fs::create_directories(base / "mine");
    fs::create_directories(base / "bare" / "bin");
    // Derived from the first build-tree root, so that list must not be empty.
    const fs::path buildExe = voltrix::BuildTreeResourceRoots().front().parent_path() / "voltrix";

    struct Case {
        fs::path executable, chosen;
        std::vector<fs::path> roots;
    };
    // A chosen folder replaces the installed one, and a chosen folder that is missing gives no
    // roots: the lookup does not fall back to usr/share.
    const Case cases[] = {
        {base / "usr" / "bin" / "voltrix", {}, {base / "usr" / "share" / "voltrix"}},
        {base / "usr" / "bin" / "voltrix", base / "mine", {base / "mine"}},
        {buildExe, {}, voltrix::BuildTreeResourceRoots()},
        {base / "bare" / "bin" / "voltrix", {}, {}},
        {base / "usr" / "bin" / "voltrix", base / "missing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable.string() + " " + c.chosen.string());
        auto found = voltrix::FindResourceRoots(c.executable, c.chosen);
        EXPECT_EQ(found.roots, c.roots);
        // A problem is reported exactly when no root was found.
        EXPECT_EQ(found.problem.empty(), !c.roots.empty()) << found.problem;
    }
    fs::remove_all(base);
}

}  // namespace
