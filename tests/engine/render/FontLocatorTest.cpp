// SPDX-License-Identifier: MIT
#include "engine/render/FontLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::FontLocator;

namespace {

class FontLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("VOLTRIX_FONT_DIR")) savedEnv_ = old;
    }
    void TearDown() override {
        if (savedEnv_)
            setenv("VOLTRIX_FONT_DIR", savedEnv_->c_str(), 1);
        else
            unsetenv("VOLTRIX_FONT_DIR");
    }
    std::string Folder(const std::string& name) {
        fs::create_directories(root_ / name);
        return (root_ / name).string();
    }
    std::string Touch(const std::string& folder, const std::string& file) {
        fs::path p = fs::path(folder) / file;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "font";
        return p.string();
    }

    TempFolder root_{"voltrix-fonts"};
    std::optional<std::string> savedEnv_;
};

TEST_F(FontLocatorTest, FamiliesResolveToTheirFilesWithFallbacks) {
    const std::string debian = Folder("debian"), flat = Folder("flat"), empty = Folder("empty");
    const std::string sans = Touch(debian, "dejavu/DejaVuSans.ttf");
    const std::string noto = Touch(flat, "NotoSans-Regular.ttf");
    const std::string cjk = Touch(debian, "wqy/wqy-microhei.ttc");

    struct Case {
        const char* family;
        std::vector<std::string> folders;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"sans", {debian}, sans},
        {"", {debian}, sans},
        {"no-such-family", {debian}, sans},
        {"Sans", {debian}, sans},
        {"sans-bold", {debian}, sans},   // no bold face: regular text beats no text
        {"sans", {flat, debian}, sans},  // DejaVu wherever it is beats Noto in an earlier folder
        {"sans", {flat}, noto},
        {"symbols", {flat, debian}, sans},
        {"cjk", {debian}, cjk},
        {"cjk-bold", {debian}, cjk},  // the one face, drawn emboldened
        {"cjk", {flat}, ""},          // a Latin font would only draw boxes
        {"sans", {empty}, ""},
        {"sans", {}, ""},
        {"sans", {(root_ / "missing").string()}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " in " + std::to_string(c.folders.size()) + " folder(s)");
        EXPECT_EQ(FontLocator::FindIn(c.family, c.folders), c.expected);
    }

    const std::string bold = Touch(debian, "dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(FontLocator::FindIn("sans-bold", {debian}), bold);
    // The interface's own family, where it is installed, beats the stand-in; the symbols stay.
    const std::string play = Touch(flat, "Play-Regular.ttf"), playBold = Touch(debian, "play/Play-Bold.ttf");
    EXPECT_EQ(FontLocator::FindIn("sans", {debian, flat}), play);
    EXPECT_EQ(FontLocator::FindIn("sans-bold", {flat, debian}), playBold);
    EXPECT_EQ(FontLocator::FindIn("symbols", {flat, debian}), sans);
    EXPECT_TRUE(FontLocator::Emboldened("cjk-bold"));
    EXPECT_FALSE(FontLocator::Emboldened("cjk") || FontLocator::Emboldened("sans-bold"));
}

TEST_F(FontLocatorTest, OverrideFolderComesFirst) {
    unsetenv("VOLTRIX_FONT_DIR");
    const std::string systemCjk = FontLocator::Find("cjk");
    const std::string own = Folder("own");
    const std::string mine = Touch(own, "DejaVuSans.ttf");
    setenv("VOLTRIX_FONT_DIR", own.c_str(), 1);
    EXPECT_EQ(FontLocator::Find("sans"), mine);
    EXPECT_EQ(FontLocator::Find(""), mine);
    // A family the override folder lacks still comes from the system.
    EXPECT_EQ(FontLocator::Find("cjk"), systemCjk);
}

// The game's own font packages are installed with the game, so fontconfig must name them.
TEST_F(FontLocatorTest, FontconfigNamesTheFacesThatCoverEachFamily) {
    unsetenv("VOLTRIX_FONT_DIR");
    struct Case {
        const char* family;
        const char* file;
    };
    // Play comes as TrueType and OpenType both: either file is the face.
    for (const Case& c :
         {Case{"sans", "Play-Regular"}, Case{"", "Play-Regular"}, Case{"sans-bold", "Play-Bold"},
          Case{"symbols", "DejaVuSans"}, Case{"cjk", "wqy-microhei"}, Case{"cjk-bold", "wqy-microhei"}}) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(fs::path(FontLocator::Find(c.family)).stem(), c.file);
    }
    EXPECT_NE(FontLocator::Describe("cjk").find("fonts-wqy-microhei"), std::string::npos);
    EXPECT_NE(FontLocator::Describe("sans").find("fonts-play"), std::string::npos);
}

// With no face for Chinese the Chinese texts still show, in the Latin face, and the log says
// which font is missing. Run in a fresh process: fontconfig reads its configuration once.
TEST_F(FontLocatorTest, NoCjkFaceFallsBackToTheLatinOneWithALine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Found without fontconfig, which must not have read its configuration before the child's.
    const std::string latin = FontLocator::FindIn("sans", {"/usr/share/fonts/truetype", "/usr/share/fonts"});
    if (latin.empty()) GTEST_SKIP() << "no DejaVu Sans where Debian keeps it";
    const std::string own = Folder("latin-only");
    fs::copy_file(latin, fs::path(own) / "DejaVuSans.ttf");
    const std::string config = (root_ / "empty-fonts.conf").string();
    std::ofstream(config) << "<fontconfig></fontconfig>\n";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", config.c_str(), 1);
            setenv("VOLTRIX_FONT_DIR", own.c_str(), 1);
            std::ostringstream log;
            const std::string face = FontLocator::FindOrLatin("cjk", &log);
            std::cerr << log.str();
            const bool fellBack = fs::path(face).filename() == "DejaVuSans.ttf" && FontLocator::Find("cjk").empty();
            fs::remove_all(root_);  // the child's own folder: exit skips its destructor
            std::exit(fellBack ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "no face for 'cjk' texts \\(needs WenQuanYi Micro Hei");
    std::ostringstream quiet;
    EXPECT_EQ(FontLocator::FindOrLatin("sans", &quiet), FontLocator::Find("sans"));
    EXPECT_TRUE(quiet.str().empty());
}

}  // namespace
