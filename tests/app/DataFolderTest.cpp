// SPDX-License-Identifier: MIT
// Two games on one data folder would undo each other's purchases: the second one started must
// refuse with a message and exit 1, without touching the first one's files.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"

#include "support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Starts the built game as a process of its own and waits for it.
Outcome RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), VOLTRIX_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int err[2];
    if (pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    Outcome outcome;
    char buffer[512];
    ssize_t n;
    while ((n = read(err[0], buffer, sizeof buffer)) > 0) outcome.err.append(buffer, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DataFolderTest, ASecondGameOnTheFolderExitsWithAMessageAndTheFirstKeepsItsData) {
    const TempFolder dir("voltrix-folder");
    std::ostringstream log;
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    {
        voltrix::Game first(options, log);
        ASSERT_TRUE(first.RunUntil([] { return GameManager::Instance() != nullptr; }, 600));
        first.preferences().SetInt("HighScore", 42);
        const std::string db = Contents(dir / "voltrix.db");
        const std::string wal = Contents(dir / "voltrix.db-wal");

        const Outcome second =
            RunGame({"--headless", "--autostart", "--frames", "600", "--data-dir", dir.path().string()});
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_NE(second.err.find("is in use by another game (process " + std::to_string(getpid()) + ")"),
                  std::string::npos)
            << second.err;
        EXPECT_EQ(Contents(dir / "voltrix.db"), db);
        EXPECT_EQ(Contents(dir / "voltrix.db-wal"), wal);

        // In this process too: a second Game refuses before it opens anything.
        EXPECT_THROW(voltrix::Game(options, log), voltrix::DataFolderInUse);
        first.preferences().SetInt("HighScore", 43);
    }
    {
        std::ostringstream reopenLog;
        auto store = engine::Preferences::Open(dir / "voltrix.db", reopenLog);
        EXPECT_EQ(store->GetInt("HighScore"), 43);
        EXPECT_TRUE(store->HasKey("MusicConfigEnabled"));
        EXPECT_EQ(reopenLog.str(), "");
    }
    // Once the first game has gone, the folder is free again.
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--data-dir", dir.path().string()}).exitCode, 0);
    engine::Inventory::ResetForTesting();
}

// The crystals belong to the folder: a game shows its own folder's balance, also after a game
// on another folder earlier in the same process.
TEST(DataFolderTest, EachGameInAProcessShowsTheCrystalsOfItsOwnFolder) {
    const TempFolder root("voltrix-folders");
    struct Visit {
        const char* folder;
        int shown;  // the balance the main menu shows
        int given;  // crystals given during the visit
    };
    const Visit visits[] = {{"first", 0, 7}, {"second", 0, 3}, {"first", 7, 0}, {"second", 3, 0}};
    std::ostringstream log;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.folder);
        voltrix::GameOptions options;
        options.dataDir = root / visit.folder;
        options.headless = true;
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return GUIManager::Instance() && GameManager::Instance(); }, 600));
        game.Frame();
        EXPECT_EQ(engine::Inventory::Instance().CurrencyBalance(), visit.shown);
        ASSERT_NE(GUIManager::Instance()->equippedBar.currencyCrystals, nullptr);
        EXPECT_EQ(GUIManager::Instance()->equippedBar.currencyCrystals->text, std::to_string(visit.shown));
        engine::Inventory::Instance().Give("crystal_currency", visit.given);
    }
}

}  // namespace
