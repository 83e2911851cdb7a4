// With no settings at all the game is offline: a whole headless game, traced by strace, opens
// no socket other than local ones.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int ExitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NoNetworkTest, AGameWithoutSettingsOpensNoNetworkSocket) {
    if (ExitCode("strace -o /dev/null true 2>/dev/null") != 0) GTEST_SKIP() << "strace is missing or may not trace here";
    const fs::path dir = fs::temp_directory_path() / ("voltrix-no-network-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
    // A home of its own too, so no settings file of the machine's user is read.
    const std::string command = "HOME=" + dir.string() + " XDG_CONFIG_HOME=" + (dir / "config").string() +
                                " strace -f -qq -e trace=%network -o " + (dir / "calls").string() + " " +
                                VOLTRIX_EXECUTABLE + " --headless --autostart --frames 3600 --data-dir " +
                                (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string();
    ASSERT_EQ(ExitCode(command), 0);

    std::ifstream trace(dir / "trace.jsonl");
    const std::string events((std::istreambuf_iterator<char>(trace)), {});
    EXPECT_NE(events.find("\"state\":\"GameOver\""), std::string::npos) << "the game was played through";

    std::vector<std::string> networkCalls;
    std::ifstream calls(dir / "calls");
    for (std::string line; std::getline(calls, line);)
        if (line.find("AF_UNIX") == std::string::npos && line.find("AF_LOCAL") == std::string::npos)
            networkCalls.push_back(line);
    EXPECT_TRUE(networkCalls.empty()) << networkCalls.front();
    fs::remove_all(dir);
}

}  // namespace
