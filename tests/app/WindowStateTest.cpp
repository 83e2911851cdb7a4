// SPDX-License-Identifier: MIT
#include "app/WindowState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The place moves from the config folder to the state folder once; a later file left in the
// config folder changes nothing; a relative XDG_STATE_HOME gives way to HOME's.
TEST(WindowStateTest, KeptInTheStateFolderAndMovedThereOnce) {
    const TempFolder temp;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_STATE_HOME", (temp / "state").c_str(), 1);
    const fs::path earlier = temp / "config" / "window.json";
    fs::create_directories(earlier.parent_path());
    std::ofstream(earlier) << "{\"x\":1}";
    std::ostringstream log;

    const fs::path file = voltrix::WindowStateFile(earlier, log);
    EXPECT_EQ(file, temp / "state" / "voltrix" / "window.json");
    EXPECT_EQ(Read(file), "{\"x\":1}");
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_NE(log.str().find(file.string()), std::string::npos) << log.str();

    std::ofstream(earlier) << "{\"x\":2}";
    EXPECT_EQ(voltrix::WindowStateFile(earlier, log), file);
    EXPECT_EQ(Read(file), "{\"x\":1}");
    EXPECT_TRUE(fs::exists(earlier));

    setenv("XDG_STATE_HOME", "relative", 1);
    setenv("HOME", (temp / "home").c_str(), 1);
    EXPECT_EQ(voltrix::WindowStateFile({}, log), temp / "home" / ".local" / "state" / "voltrix" / "window.json");
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
