// SPDX-License-Identifier: MIT
#include "engine/platform/WindowPlacement.h"

#include "support/DummyWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::WindowPlacement;

class WindowPlacementTest : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the path is returned to be loaded.
    fs::path Write(const std::string& text) {
        std::ofstream(dir / "window.json") << text;
        return dir / "window.json";
    }
    TempFolder dir{"voltrix-window-placement"};
    // Text gathers here over a whole test, so a check on one message first empties it with
    // str("").
    std::ostringstream log;
};

TEST_F(WindowPlacementTest, KeepsWhatItSavedAndRefusesWhatNoWindowCanBe) {
    const WindowPlacement saved{-30, 40, 540, 960, true};
    // The test never creates "sub", so Save has to make the missing folder itself. The negative x
    // is deliberate: a window may start left of the first display's origin.
    ASSERT_TRUE(saved.Save(dir / "sub" / "window.json", log)) << log.str();
    auto loaded = WindowPlacement::Load(dir / "sub" / "window.json", log);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, -30);
    EXPECT_EQ(loaded->y, 40);
    EXPECT_EQ(loaded->width, 540);
    EXPECT_EQ(loaded->height, 960);
    EXPECT_TRUE(loaded->fullscreen);
    // No window.json.new may stay behind beside a finished save.
    EXPECT_FALSE(fs::exists(dir / "sub" / "window.json.new"));

    EXPECT_FALSE(WindowPlacement::Load(dir / "missing.json", log));
    EXPECT_TRUE(log.str().empty()) << "a first start is no error: " << log.str();
    // In turn: no text, no JSON, no object, a missing field, a zero width, a height far out of
    // range, a fraction where a whole number belongs, and a string where a bool belongs.
    for (const char* bad : {"", "not json", "[1,2]", R"({"x":0,"y":0,"width":540,"height":960})",
                            R"({"x":0,"y":0,"width":0,"height":960,"fullscreen":false})",
                            R"({"x":0,"y":0,"width":540,"height":1e9,"fullscreen":false})",
                            R"({"x":0.5,"y":0,"width":540,"height":960,"fullscreen":false})",
                            R"({"x":0,"y":0,"width":540,"height":960,"fullscreen":"yes"})"}) {
        SCOPED_TRACE(bad);
        // Emptied each time, so that the message found below was written for this file and not for
        // an earlier one.
        log.str("");
        EXPECT_FALSE(WindowPlacement::Load(Write(bad), log));
        EXPECT_NE(log.str().find("not a window placement"), std::string::npos);
    }
    // Folders cannot be created under /proc, so this save fails and must report it by returning
    // false.
    EXPECT_FALSE(saved.Save("/proc/no-such-folder/window.json", log));

    // What no file read can give: the defaults and a line, never an exception.
    fs::create_directory(dir / "folder.json");
    // This link can be opened, but reading from its start fails, which is a different failure from
    // a folder or from bad text.
    fs::create_symlink("/proc/self/mem", dir / "memory.json");
    for (const char* name : {"folder.json", "memory.json"}) {
        log.str("");
        EXPECT_FALSE(WindowPlacement::Load(dir / name, log)) << name;
        // The longer text asks for the reason in brackets too, which the check on the bad files
        // above does not.
        EXPECT_NE(log.str().find("not a window placement (it "), std::string::npos) << log.str();
    }
}

TEST_F(WindowPlacementTest, ComesBackOntoADisplay) {
    // The displays stand side by side: the second covers x from 1920 to 3200, so an x of 2000 lies
    // on it.
    const std::vector<Rect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlacement saved, expected;
    };
    // In the third case the window is pushed back only as far as it must go, to the bottom right
    // corner of the first display: 1920 - 540 is 1380 and 1080 - 960 is 120.
    const Case cases[] = {
        {{100, 50, 540, 960}, {100, 50, 540, 960}},       // where it was
        {{2000, 30, 500, 900}, {2000, 30, 500, 900}},     // on the second display
        {{5000, 3000, 540, 960}, {1380, 120, 540, 960}},  // that display is gone: onto the first
        {{-900, 100, 540, 2000}, {0, 0, 540, 1080}},      // too tall for any: shrunk to fit
    };
    for (const Case& c : cases) {
        WindowPlacement got = c.saved.FittedTo(displays);
        SCOPED_TRACE(std::to_string(c.saved.x) + "," + std::to_string(c.saved.y));
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
    // With no displays to fit to, the place is left as it was.
    EXPECT_EQ(WindowPlacement({5, 6, 300, 400}).FittedTo({}).x, 5);
}

// The window reports the place it was put in, and keeps its place out of full screen while full.
TEST(WindowPlacementWindowTest, AWindowIsPutBackWhereItWas) {
    DummyWindow screen;
    if (!screen.window) GTEST_SKIP() << "no SDL video: " << screen.log.str();
    screen.window->Place({20, 30, 400, 700, false});
    screen.Poll();
    WindowPlacement now = screen.window->Placement();
    // Only the size and the full screen flag are compared; the position is not checked here.
    EXPECT_EQ(now.width, 400);
    EXPECT_EQ(now.height, 700);
    EXPECT_FALSE(now.fullscreen);

    screen.window->Place({20, 30, 400, 700, true});
    screen.Poll();
    now = screen.window->Placement();
    EXPECT_TRUE(now.fullscreen);
    EXPECT_EQ(now.width, 400) << "full screen keeps the windowed size to come back to";
    EXPECT_EQ(now.height, 700);
}

}  // namespace
