// SPDX-License-Identifier: MIT
#include "engine/ResourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourceFolderTest, FindsTheFirstRootHoldingThePath) {
    const TempFolder base{"voltrix-resource-folder"};
    fs::create_directories(base / "generated" / "Language-English");
    fs::create_directories(base / "kept" / "Language-English");
    std::ofstream(base / "generated" / "Language-English" / "logo.png") << "a";
    std::ofstream(base / "kept" / "Language-English" / "logo.png") << "b";
    std::ofstream(base / "kept" / "music.ogg") << "c";
    engine::ResourceFolder::SetRoots({base / "generated", base / "kept"});

    EXPECT_EQ(engine::ResourceFolder::Find("Language-English/logo.png"),
              base / "generated" / "Language-English" / "logo.png");
    EXPECT_EQ(engine::ResourceFolder::Find("music.ogg"), base / "kept" / "music.ogg");
    EXPECT_TRUE(engine::ResourceFolder::Find("missing.png").empty());
    EXPECT_TRUE(engine::ResourceFolder::Find("Language-English").empty());  // a folder is no file
    EXPECT_TRUE(engine::ResourceFolder::Find("").empty());
    // An absolute path to an existing file comes back as it is.
    EXPECT_EQ(engine::ResourceFolder::Find((base / "kept" / "music.ogg").string()), base / "kept" / "music.ogg");
    // The roots are static and outlive this test, so they are emptied before the temporary folder
    // goes.
    engine::ResourceFolder::SetRoots({});
}

}  // namespace
