// SPDX-License-Identifier: MIT
#include "engine/ui/FontFiles.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/FontLocator.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be read gives no face and says so, and is not taken as missing for good:
// once it is there it opens, at every size asked for.
TEST(FontFilesTest, AFileThatCannotBeReadGivesNoFaceUntilItIsThere) {
    const std::string sans = engine::FontLocator::Find("sans");
    if (sans.empty()) GTEST_SKIP() << "no sans font on this machine";
    ASSERT_TRUE(TTF_WasInit() > 0 || TTF_Init() == 0);
    const TempFolder dir{"voltrix-fonts"};
    const std::filesystem::path path = dir / "face.ttf";

    EXPECT_EQ(engine::OpenFontInMemory(path.string(), 16), nullptr);
    EXPECT_NE(std::string(TTF_GetError()).find("cannot read"), std::string::npos) << TTF_GetError();

    std::filesystem::copy_file(sans, path);
    TTF_Font* small = engine::OpenFontInMemory(path.string(), 16);
    TTF_Font* large = engine::OpenFontInMemory(path.string(), 40);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_LT(TTF_FontHeight(small), TTF_FontHeight(large));
    TTF_CloseFont(small);
    TTF_CloseFont(large);
}

}  // namespace
