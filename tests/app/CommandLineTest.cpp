// SPDX-License-Identifier: MIT
// The command line as a player or a script types it: every value is read whole and strictly,
// a bad one prints its error and a pointer to --help and exits 2, an output that cannot be
// written exits 1.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/App.h"

#include "support/TempFolder.h"

namespace {

// One command line and what must come of it. `args` leaves out the program's name, which Run puts
// in front.
struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // a part of what is written to standard error
};

// GoogleTest makes a new fixture for each test, so each gets its own `dir` object for the game's
// data and for the files the test writes.
class CommandLineTest : public ::testing::Test {
protected:
    // Runs the app in this process; returns its exit code, `err` gets its standard error and
    // `out`, when given, its standard output.
    int Run(std::vector<std::string> args, std::string& err, std::string* out = nullptr) {
        // The program's name takes the first place, as in a real argv. `args` is a copy, so the
        // caller's list stays as it was.
        args.insert(args.begin(), "voltrix");
        std::vector<char*> argv;
        // These pointers lead into the strings of `args`, so they are taken only after the insert,
        // which may move the strings. `args` must then stay unchanged until RunApp returns.
        for (auto& arg : args) argv.push_back(arg.data());
        if (out) testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = voltrix::RunApp(static_cast<int>(argv.size()), argv.data());
        err = testing::internal::GetCapturedStderr();
        // Fetching the text also ends the capture, so each capture needs its fetch, under the same
        // condition as above. Without `out`, standard output is not captured at all.
        if (out) *out = testing::internal::GetCapturedStdout();
        return code;
    }

    TempFolder dir{"voltrix-cli"};
};

// Runs a table of command lines through the app. The rows that get past the parsing, with exit 0
// or 1, carry --headless and the temporary data folder, so they open no window and leave the
// player's own data alone.
TEST_F(CommandLineTest, EachValueIsCheckedWholeAndAnOutputThatCannotBeWrittenFails) {
    const std::string data = "--data-dir=" + dir.path().string();
    const std::string badReplay = (dir / "bad.jsonl").string();
    std::ofstream(badReplay) << "{\"frame\":1,\"touch\":\"down\",\"x\":10,\"y\":10}\n{\"frame\":1,\"touch\":\"up\"}\n";
    // Many rows sit at a limit. 18446744073709551615 is 2^64 - 1, the largest 64-bit seed, and
    // passes; one more is refused. A missing folder fails when the output is opened, whereas
    // /dev/full opens and fails on writing. /dev/zero never ends a line, so only the length limit
    // stops the reading.
    const std::vector<Case> cases = {
        {{"--headless", data, "--frames", "2", "--seed", "18446744073709551615", "--screen", "720x1280", "--frame-time",
          "0.02"},
         0,
         ""},
        {{"--frame-time", "nan"}, 2, "--frame-time: expects a number"},
        {{"--frame-time", "inf"}, 2, "--frame-time: expects a number"},
        {{"--frame-time", "0.5"}, 2, "--frame-time: expects a number"},
        {{"--frame-time", "0.02s"}, 2, "--frame-time: expects a number"},
        {{"--data-dir", "--autostart"}, 2, "--data-dir: expects a value"},
        {{"--seed"}, 2, "--seed: expects a value"},
        {{"--data-dir", ""}, 2, "--data-dir: expects a path"},
        {{"--seed", "-1"}, 2, "--seed: expects a whole number"},
        {{"--seed", "18446744073709551616"}, 2, "--seed: expects a whole number"},
        {{"--seed", "12abc"}, 2, "--seed: expects a whole number"},
        {{"--frames", "99999999999999999999"}, 2, "--frames: expects a whole number"},
        {{"--frames", "-3"}, 2, "--frames: expects a whole number"},
        {{"--screen", "1080x1920x3"}, 2, "--screen: expects WxH"},
        {{"--screen", "1080.5x1920"}, 2, "--screen: expects WxH"},
        {{"--screen", "0x1920"}, 2, "--screen: expects WxH"},
        {{"--screen", "1080"}, 2, "--screen: expects WxH"},
        {{"--screenshot-frame", "0", "--screenshot", "a.png"}, 2, "--screenshot-frame: expects a whole number"},
        {{"--screenshot", "a.png"}, 2, "requires --screenshot-frame"},
        {{"--no-such-flag"}, 2, "--no-such-flag"},
        {{"--headless", data, "--trace", "/nonexistent-folder/trace.jsonl"}, 1, "cannot write to"},
        {{"--headless", data, "--autostart", "--frames", "600", "--trace", "/dev/full"},
         1,
         "cannot write the trace to /dev/full"},
        {{"--headless", data, "--resources", (dir / "missing").string()}, 1, "does not exist"},
        {{"--resources", ""}, 2, "--resources: expects a path"},
        {{"--headless", data, "--frames", "2", "--language", "ChineseTraditional"}, 0, ""},
        {{"--language", "portuguese"}, 2, "--language: expects a language name"},
        {{"--language", ""}, 2, "--language: expects a language name"},
        {{"--headless", data, "--replay", (dir / "none.jsonl").string()}, 2, "none.jsonl: cannot be opened"},
        {{"--headless", data, "--replay", badReplay}, 2, "line 2: a touch needs a number \"x\""},
        {{"--headless", data, "--record", "/nonexistent-folder/input.jsonl"}, 1, "cannot write to"},
        {{"--dump-ui", "0"}, 2, "--dump-ui: expects a whole number"},
        {{"--data-dir=", "--autostart"}, 2, "--data-dir: expects a value, not an empty text"},
        {{"--trace=", "--frames", "5"}, 2, "--trace: expects a value, not an empty text"},
        {{"--headless", data, "--replay", "/dev/zero"}, 2, "line 1: longer than 4096 bytes"},
        {{"--headless", data, "--autopilot", "--frames", "600", "--record", "/dev/full"},
         1,
         "cannot write the recording to /dev/full"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& arg : c.args) joined += "'" + arg + "' ";
        // Names the row in each failure below. The quotes keep an empty argument visible and show
        // where one argument ends.
        SCOPED_TRACE(joined);
        std::string err;
        EXPECT_EQ(Run(c.args, err), c.exitCode);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Exit 2 is a mistake in what was typed, so it must point to the help without printing all
        // of it. Exit 1, an output or a folder that fails, has no such demand.
        if (c.exitCode == 2) {
            EXPECT_NE(err.find("Run with --help for more information."), std::string::npos) << "no pointer to --help";
            EXPECT_EQ(err.find("Usage:"), std::string::npos) << "the whole usage shown";
        }
    }
    // Had the row `--data-dir --autostart` taken the flag as its value, a folder of that name
    // could now stand in the working directory.
    EXPECT_FALSE(std::filesystem::exists("--autostart"));
}

// What a shell hands over as an output: a pipe gets the lines (opened once, never probed,
// which would end its reader), a full device a failure.
TEST_F(CommandLineTest, APipeTakesTheOutputAndAFullDeviceFails) {
    // The built executable runs here as its own process, since the shell has to set up its pipe
    // and redirections.
    const std::string game =
        std::string(VOLTRIX_EXECUTABLE) + " --headless --frames 3 --data-dir " + (dir / "data").string();
    const auto fifo = dir / "trace.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader starts in the background because opening a pipe blocks until its other end is
    // open too; `timeout 60` ends a game that hangs. The game's exit code is saved before `wait`,
    // which would overwrite it, and `wait` lets cat finish the file that is read below.
    const std::string piped = "cat " + fifo.string() + " > " + (dir / "trace.jsonl").string() + " & timeout 60 " +
                              game + " --trace " + fifo.string() + " 2>/dev/null; code=$?; wait; exit $code";
    // The whole script stands between single quotes, so the folder's path must not contain one.
    // The result is a wait status, hence WIFEXITED before WEXITSTATUS.
    int status = std::system(("sh -c '" + piped + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream trace(dir / "trace.jsonl");
    const std::string lines((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("\"event\":\"resources\""), std::string::npos) << lines;

    // Here standard output itself is the full device, so the failure can only be told on standard
    // error, which goes to a file.
    status = std::system((game + " --dump-ui 2 >/dev/full 2>" + (dir / "err.txt").string()).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(dir / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("cannot write the interface dump"), std::string::npos) << text;
}

// The help names every value and says nothing of how CLI11 relates the flags; --version gives
// the version and the licence, a line each.
TEST_F(CommandLineTest, HelpNamesTheValuesAndVersionGivesTheLicence) {
    std::string err, help, version;
    ASSERT_EQ(Run({"--help"}, err, &help), 0);
    // The space after each value matters: "--frames N " would not match a longer name such as
    // "--frames NUMBER".
    for (const char* shown :
         {"--frames N ", "--data-dir DIR ", "--screen WxH ", "--trace FILE ", "--ping-address HOST[:PORT] "})
        EXPECT_NE(help.find(shown), std::string::npos) << shown << " missing from\n" << help;
    // TEXT is CLI11's own name for a string value, and "Needs:" and "Excludes:" are its notes on
    // related flags. Finding one means that the library's default wording has come through.
    for (const char* hidden : {"TEXT", "Needs:", "Excludes:", "README"})
        EXPECT_EQ(help.find(hidden), std::string::npos) << hidden << " in\n" << help;
    ASSERT_EQ(Run({"--version"}, err, &version), 0);
    // Compared whole, so an extra line or a missing line break fails too.
    EXPECT_EQ(version, "voltrix " VOLTRIX_VERSION "\nLicence: MIT\n");
}

// Without its text face the game would show nothing readable: it names the face and stops.
TEST_F(CommandLineTest, NoFontFoundSaysWhichOneIsNeeded) {
    const auto config = dir / "empty-fonts.conf";
    // A configuration that lists no font folders: fontconfig then finds no face, whatever the
    // machine has installed.
    std::ofstream(config) << "<fontconfig></fontconfig>\n";
    // Set in front of the command, the variable holds for this one process, and the other tests
    // keep their fonts.
    const std::string command = "FONTCONFIG_FILE=" + config.string() + " " + VOLTRIX_EXECUTABLE +
                                " --headless --frames 1 --data-dir " + (dir / "data").string() + " 2>" +
                                (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(dir / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    // The message has to give the package as well as the face, so that a player knows what to
    // install.
    EXPECT_NE(text.find("Play (Debian package fonts-play)"), std::string::npos) << text;
}

}  // namespace
