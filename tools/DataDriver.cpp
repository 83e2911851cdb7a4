// SPDX-License-Identifier: MIT
// The kill test's game (scripts/kill-test): the whole headless game on a data folder, making
// the player's changes one after another as the store screen and game over make them (buys,
// equips, unequips, crystals handed over, power-ups used up), seeded so a run repeats exactly.
//
//   voltrix_data_driver play DIR SEED [CHANGES]  prints "S <change> <state>" after loading
//       (change 0), after every commit within a change (one change may be several, an equip
//       is a unit for the twin and then the equip) and after each change; stops after CHANGES
//       (default: never)
//   voltrix_data_driver journal DIR SEED CHANGES  the same while the file takes no writes (held
//       locked by another program): every change, and a best score of the change's number,
//       waits in the journals, and the last line is what the game showed
//   voltrix_data_driver dump DIR                 prints "integrity <result>" and "S - <state>"
//       as the file holds them, read without the game
//   voltrix_data_driver damage DIR               adds some 50 MB of rows to the file and spoils a
//       page among them, so the next start salvages the file (long enough to be killed in)
//   voltrix_data_driver hold DIR SECONDS          holds the file locked as another program would
//       (an exclusive lock: nothing reads or writes it), prints "held" once it has the lock and
//       lets go after SECONDS
//   voltrix_data_driver fault-run DIR SEED [TRACE]  the headless autopilot game on DIR, going on
//       from game to game until the file has opened and one whole game has been played after;
//       prints the frames' times (each frame timed on its own), the games and their crystals,
//       and the crystals and best score shown at the end against those the file then holds
//
// The state is every balance of the catalogue, the equipped goods in catalogue order and the
// best score.
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/store/Powerup.h"
#include "game/store/SpaceStoreManager.h"
#include "game/store/StoreAssets.h"

namespace {

std::vector<std::string> Items() {
    std::vector<std::string> ids = {StoreAssets::CRYSTAL_CURRENCY_ID};
    for (const PowerupInfo& p : kPowerups) {
        ids.emplace_back(p.itemId);
        ids.emplace_back(p.equipId);
    }
    return ids;
}

template <class Balance, class Equipped>
std::string State(Balance balance, Equipped equipped, int best) {
    std::string state;
    std::string chosen;
    for (const std::string& id : Items()) {
        state += id + "=" + std::to_string(balance(id)) + " ";
        if (equipped(id)) chosen += id + ",";
    }
    return state + "equipped=" + chosen + " best=" + std::to_string(best);
}

// Straight to the descriptor: a line is either out before the kill or not at all.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) < 0) std::exit(3);
}

int Play(const std::string& dir, unsigned seed, long changes, bool journalled) {
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    voltrix::Game game(options, std::cerr);
    engine::Inventory& inventory = engine::Inventory::Instance();
    if (!game.RunUntil(
            [&] { return inventory.IsInitialized() && PlayerManager::Instance() && SpaceStoreManager::Instance(); },
            600))
        return 2;
    auto state = [&] {
        return State([&](const std::string& id) { return inventory.Balance(id); },
                     [&](const std::string& id) { return inventory.IsEquipped(id); },
                     game.preferences().GetInt("HighScore"));
    };
    long n = 0;
    auto report = [&] { Say("S " + std::to_string(n) + " " + state()); };
    report();
    // The inventory notifies after each commit: the file holds what the line says.
    inventory.currencyBalanceChanged.Subscribe([&](const std::string&, int, int) { report(); });
    inventory.goodBalanceChanged.Subscribe([&](const std::string&, int, int) { report(); });
    inventory.goodEquipped.Subscribe([&](const std::string&) { report(); });
    inventory.goodUnequipped.Subscribe([&](const std::string&) { report(); });
    std::mt19937 random(seed);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (n = 1; changes < 0 || n <= changes; ++n) {
        PlayerManager& pilot = *PlayerManager::Instance();
        SpaceStoreManager& store = *SpaceStoreManager::Instance();
        const PowerupInfo& powerup = kPowerups[static_cast<size_t>(pick(static_cast<int>(kPowerups.size())))];
        if (journalled) game.preferences().SetInt("HighScore", static_cast<int>(n));
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                pilot.scoring.yellowCrystals = 1 + pick(20);
                pilot.SaveYellowCrystals();
                break;
            case 4:
            case 5: store.Buy(std::string(powerup.itemId)); break;
            case 6:
            case 7:
                if (store.HasItem(std::string(powerup.itemId))) store.Equip(std::string(powerup.equipId));
                break;
            case 8: store.UnEquip(std::string(powerup.equipId)); break;
            default: pilot.UnLoadPowerups(); break;
        }
        game.Frame();
        if (!journalled && inventory.HasUnsavedChanges()) return 4;  // nothing else writes this folder
        report();
    }
    return 0;
}

// The first column of the first row `sql` gives, "" for none (or no file).
std::string Text(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (!db) return out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
    sqlite3_finalize(s);
    return out;
}

int Dump(const std::string& dir) {
    const std::string file = dir + "/voltrix.db";
    sqlite3* db = nullptr;
    // A game killed before it made the file has committed nothing: every balance is 0.
    const bool exists = access(file.c_str(), F_OK) == 0;
    if (exists && sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
    auto text = [&](const std::string& sql) { return Text(db, sql); };
    Say("integrity " + (exists ? text("PRAGMA integrity_check") : "none (no file yet)"));
    Say("S - " + State(
                     [&](const std::string& id) {
                         const std::string v =
                             text("SELECT balance FROM inventory_balance WHERE item_id = '" + id + "'");
                         return v.empty() ? 0 : std::stoi(v);
                     },
                     [&](const std::string& id) {
                         return !text("SELECT 1 FROM inventory_equipped WHERE item_id = '" + id + "'").empty();
                     },
                     std::atoi(text("SELECT value FROM preferences WHERE key = 'HighScore'").c_str())));
    sqlite3_close(db);
    return 0;
}

int Damage(const std::string& dir) {
    const std::string file = dir + "/voltrix.db";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
    const int rc = sqlite3_exec(db,
                                "CREATE TABLE filler(id INTEGER PRIMARY KEY, t TEXT);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                "INSERT INTO filler SELECT i, hex(randomblob(1200)) FROM n;"
                                "PRAGMA wal_checkpoint(TRUNCATE)",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) return 2;
    // A page half-way through the file: the filler's, well past the player's tables.
    const long page = 4096;
    FILE* out = std::fopen(file.c_str(), "r+b");
    if (!out || std::fseek(out, 0, SEEK_END) != 0) return 2;
    const long middle = std::ftell(out) / 2 / page * page;
    const std::string garbage(page, '\xa5');
    const bool spoiled =
        std::fseek(out, middle, SEEK_SET) == 0 && std::fwrite(garbage.data(), 1, garbage.size(), out) == garbage.size();
    std::fclose(out);
    return spoiled ? 0 : 2;
}

int Hold(const std::string& dir, double seconds) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir + "/voltrix.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
    sqlite3_busy_timeout(db, 5000);
    // Kept from the first access on: no other connection reads or writes, as under a backup tool.
    if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 2;
    Say("held");
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    sqlite3_close(db);  // rolls back and lets go
    return 0;
}

// Frames one after another as the executable runs them headless; each timed on its own.
int FaultRun(const std::string& dir, unsigned seed, const std::string& trace) {
    using Clock = std::chrono::steady_clock;
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.autopilot = true;
    options.watched = false;
    options.seed = seed;
    options.keepReplays = false;
    options.tracePath = trace;
    const Clock::time_point start = Clock::now();
    auto game = std::make_unique<voltrix::Game>(options, std::cerr);
    const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    engine::Inventory& inventory = engine::Inventory::Instance();
    engine::Preferences& preferences = game->preferences();
    auto waiting = [&] {
        return !inventory.IsInitialized() || !inventory.IsPersistent() || !preferences.IsPersistent();
    };
    double longest = 0;
    double first = 0;
    long longestFrame = 0;
    long over = 0;
    long frame = 0;
    long openedFrame = -1;
    double openedAfter = 0;
    int games = 0;
    int gamesLocked = 0;
    int crystals = 0;
    // Set once a game begins (the state leaves the main menu or game over) after the file opened.
    bool startedAfterOpening = false;
    GameState last = GameState::MainMenu;
    for (; frame < 20'000'000; ++frame) {
        const Clock::time_point before = Clock::now();
        game->Frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        if (frame == 0) first = ms;
        if (ms > longest) {
            longest = ms;
            longestFrame = frame + 1;
        }
        if (ms > 50) ++over;
        if (openedFrame < 0 && !waiting()) {
            openedFrame = frame + 1;
            openedAfter = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const GameManager* manager = GameManager::Instance();
        const GameState state = manager ? manager->CurrentGameState() : last;
        const bool betweenGames = last == GameState::MainMenu || last == GameState::GameOver;
        if (betweenGames && state != last && openedFrame >= 0) startedAfterOpening = true;
        if (state != last && state == GameState::GameOver) {
            ++games;
            if (openedFrame < 0) ++gamesLocked;
            crystals += PlayerManager::Instance()->scoring.yellowCrystals;
            if (startedAfterOpening) break;
        }
        last = state;
    }
    const int shownCrystals = inventory.CurrencyBalance();
    const int shownBest = preferences.GetInt("HighScore");
    game.reset();
    Say("start " + std::to_string(startMs) + " ms before the first frame; first frame " + std::to_string(first) +
        " ms; longest frame " + std::to_string(longest) + " ms (frame " + std::to_string(longestFrame) + " of " +
        std::to_string(frame + 1) + "); " + std::to_string(over) + " frames over 50 ms");
    Say("file opened at frame " + std::to_string(openedFrame) + ", " + std::to_string(openedAfter) +
        " s after the start");
    Say("games " + std::to_string(games) + " (" + std::to_string(gamesLocked) + " ended while the file was locked); " +
        "crystals collected " + std::to_string(crystals));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir + "/voltrix.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    const std::string storedCrystals = Text(db, "SELECT balance FROM inventory_balance WHERE item_id = '" +
                                                    std::string(StoreAssets::CRYSTAL_CURRENCY_ID) + "'");
    const std::string storedBest = Text(db, "SELECT value FROM preferences WHERE key = 'HighScore'");
    const std::string boardBest = Text(db, "SELECT max(score) FROM leaderboard_scores");
    const std::string boardRows = Text(db, "SELECT count(*) FROM leaderboard_scores");
    sqlite3_close(db);
    Say("crystals shown " + std::to_string(shownCrystals) + ", stored " + storedCrystals + "; best score shown " +
        std::to_string(shownBest) + ", stored " + storedBest + ", on the leaderboard " + boardBest + " (" + boardRows +
        " scores)");
    const std::string best = std::to_string(shownBest);
    return std::to_string(shownCrystals) == storedCrystals && best == storedBest && best == boardBest ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "play")
        return Play(args[1], static_cast<unsigned>(std::stoul(args[2])), args.size() > 3 ? std::stol(args[3]) : -1,
                    false);
    if (args.size() == 4 && args[0] == "journal")
        return Play(args[1], static_cast<unsigned>(std::stoul(args[2])), std::stol(args[3]), true);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 2 && args[0] == "damage") return Damage(args[1]);
    if (args.size() == 3 && args[0] == "hold") return Hold(args[1], std::stod(args[2]));
    if ((args.size() == 3 || args.size() == 4) && args[0] == "fault-run")
        return FaultRun(args[1], static_cast<unsigned>(std::stoul(args[2])), args.size() == 4 ? args[3] : "");
    std::cerr
        << "usage: voltrix_data_driver play DIR SEED [CHANGES] | journal DIR SEED CHANGES | dump DIR | damage DIR | "
           "hold DIR SECONDS | "
           "fault-run DIR SEED [TRACE]\n";
    return 2;
}
