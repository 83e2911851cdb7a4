// SPDX-License-Identifier: MIT
// With no settings at all, or --offline over any settings, the game is offline: a whole headless
// game, traced by strace, opens no socket other than local ones.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

int ExitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PlayedThrough(const fs::path& dir) {
    std::ifstream trace(dir / "trace.jsonl");
    const std::string events((std::istreambuf_iterator<char>(trace)), {});
    return events.find("\"state\":\"GameOver\"") != std::string::npos;
}

// Plays a whole headless game under strace with `flags` and the settings file `settings` (none
// when empty); the network calls it made, local sockets left out.
std::vector<std::string> NetworkCalls(const fs::path& dir, const std::string& settings, const std::string& flags) {
    fs::remove_all(dir);
    fs::create_directories(dir / "config" / "voltrix");
    if (!settings.empty()) std::ofstream(dir / "config" / "voltrix" / "settings.json") << settings;
    // A home of its own too, so no settings file of the machine's user is read.
    const std::string command = "HOME=" + dir.string() + " XDG_CONFIG_HOME=" + (dir / "config").string() +
                                " strace -f -qq -e trace=%network -o " + (dir / "calls").string() + " " +
                                VOLTRIX_EXECUTABLE + " --headless --autostart --frames 3600 --data-dir " +
                                (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() + flags;
    EXPECT_EQ(ExitCode(command), 0);

    std::vector<std::string> calls;
    std::ifstream lines(dir / "calls");
    for (std::string line; std::getline(lines, line);)
        if (line.find("AF_UNIX") == std::string::npos && line.find("AF_LOCAL") == std::string::npos)
            calls.push_back(line);
    return calls;
}

TEST(NoNetworkTest, AGameWithoutSettingsOrForcedOfflineOpensNoNetworkSocket) {
    if (ExitCode("strace -o /dev/null true 2>/dev/null") != 0)
        GTEST_SKIP() << "strace is missing or may not trace here";
    const TempFolder dir("voltrix-no-network");
    const std::string everything =
        R"({"pingAddress": "127.0.0.1", "pingPort": 9, "configServer": "http://127.0.0.1:9",
            "analyticsUrl": "http://127.0.0.1:9/events"})";
    struct Case {
        const char* what;
        std::string settings;
        std::string flags;
    };
    const Case cases[] = {{"no settings at all", "", ""}, {"every address set, --offline", everything, " --offline"}};
    for (const Case& c : cases) {
        const auto calls = NetworkCalls(dir, c.settings, c.flags);
        EXPECT_TRUE(PlayedThrough(dir)) << c.what;
        EXPECT_TRUE(calls.empty()) << c.what << ": " << calls.front();
    }
    EXPECT_FALSE(NetworkCalls(dir, everything, "").empty()) << "the check itself sees the settings' ping";
}

}  // namespace
