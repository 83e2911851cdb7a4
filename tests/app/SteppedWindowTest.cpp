// SPDX-License-Identifier: MIT
// A window given --frame-time steps the game by it, not by the clock, so a seeded run there
// plays as it does headless (the screenshots script photographs a frame the headless trace found).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

#include "support/TempFolder.h"

namespace {

// The game's events, without the lines that time the machine.
std::vector<std::string> Events(const std::filesystem::path& trace) {
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"frame_phases\"") == std::string::npos &&
            line.find("\"event\":\"memory\"") == std::string::npos &&
            line.find("\"event\":\"resources\"") == std::string::npos)
            events.push_back(line);
    return events;
}

class SteppedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

    // A seeded autopilot run of 400 frames (past the first wave), headless or in a window; returns its events.
    std::vector<std::string> Play(const std::string& name, bool headless) {
        const auto trace = dir / (name + ".jsonl");
        std::vector<std::string> args{"voltrix",
                                      "--autopilot",
                                      "--seed",
                                      "3",
                                      "--frames",
                                      "400",
                                      "--offline",
                                      "--frame-time",
                                      "0.016666668",
                                      "--data-dir",
                                      (dir / name).string(),
                                      "--trace",
                                      trace.string()};
        args.push_back(headless ? "--headless" : "--no-vsync");  // the window as fast as it goes
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        testing::internal::CaptureStderr();
        const int code = voltrix::RunApp(static_cast<int>(argv.size()), argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << err;
        return Events(trace);
    }

    TempFolder dir{"voltrix-stepped-window"};

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SteppedWindowTest, ASeededRunInTheWindowPlaysAsItDoesHeadless) {
    const auto headless = Play("headless", true);
    const auto windowed = Play("window", false);
    const auto wave = [](const std::string& line) { return line.find("\"event\":\"wave\"") != std::string::npos; };
    ASSERT_TRUE(std::any_of(headless.begin(), headless.end(), wave));  // far enough for cannons to be in it
    EXPECT_EQ(windowed, headless);
}

}  // namespace
