// SPDX-License-Identifier: MIT
// The player's data in the whole game: writes the file refuses go in with the frames that
// follow, the trace never calls unsaved crystals saved, and a stored choice of power-up
// without units is undone at start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/inventory/Inventory.h"
#include "game/player/PlayerManager.h"
#include "game/store/StoreAssets.h"
#include "support/FaultyDisk.h"
#include "support/HeadlessRunFixture.h"

namespace {

// Runs the full game on a temporary folder and compares three views of the same data: what the
// game holds in memory, what a separate SQLite connection reads from the file, and what the trace
// recorded. Inventory is a singleton that outlives a Game, so it is reset around each test and
// between two games, or the next game would not start from the file. Tests first run frames until
// StoreReady and only then touch the pilot or the inventory.
class PlayerDataTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        engine::Inventory::ResetForTesting();
        options.autostart = false;
        options.tracePath = (dir / "trace.jsonl").string();
    }
    void TearDown() override {
        // The singleton has to release its database before the base class tears down what the test
        // ran on.
        engine::Inventory::ResetForTesting();
        HeadlessRunFixture::TearDown();
    }
    // Both halves are needed: the inventory must have loaded, and the pilot must exist before a
    // test dereferences it.
    static bool StoreReady() { return engine::Inventory::Instance().IsInitialized() && PlayerManager::Instance(); }

    // Reads through its own connection, so it sees what was committed to the file and not what the
    // game still holds in memory. A failed query and an empty result both give "none".
    std::string Stored(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "voltrix.db").c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        std::string out = "none";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }
    std::vector<std::string> TracedEvents() const {
        std::vector<std::string> names;
        std::ifstream in(options.tracePath);
        for (std::string line; std::getline(in, line);) {
            // The last argument turns parse exceptions off, so a line that is not valid JSON comes
            // back discarded, gets an empty name and is skipped.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            const std::string name = j.is_discarded() ? "" : j.value("event", "");
            if (name.starts_with("crystals_")) names.push_back(name);
        }
        return names;
    }
};

TEST_F(PlayerDataTest, WritesTheFileRefusesGoInWithTheFramesThatFollowAndAreNotTracedAsSaved) {
    // Declared before the game so that it is destroyed after it and covers the game's last writes
    // too.
    FaultyDisk disk;
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(StoreReady, 600));
    PlayerManager& pilot = *PlayerManager::Instance();

    disk.writesLeft = 0;  // the disk is full
    game.preferences().SetInt("HighScore", 42);
    pilot.scoring.yellowCrystals = 4;
    pilot.SaveYellowCrystals();
    // The balance in memory moves on although the write was refused.
    EXPECT_EQ(pilot.GetNumberYellowCrystals(), 4);
    game.RunFrames(3);

    // Minus one lifts the limit, and the single frame that follows must be enough to write both
    // the preference and the balance.
    disk.writesLeft = -1;
    game.Frame();
    EXPECT_EQ(Stored("SELECT value FROM preferences WHERE key = 'HighScore'"), "42");
    EXPECT_EQ(Stored("SELECT balance FROM inventory_balance WHERE item_id = 'crystal_currency'"), "4");
    // The first save ran while writes failed and traced crystals_unsaved; this one runs with the
    // file up to date and traces crystals_saved. The late write in between adds no event of its
    // own.
    pilot.SaveYellowCrystals();
    EXPECT_EQ(TracedEvents(), (std::vector<std::string>{"crystals_unsaved", "crystals_saved"}));
    engine::Inventory::ResetForTesting();  // its connection goes through the disk
}

TEST_F(PlayerDataTest, AChosenPowerUpWithoutUnitsIsUnequippedAtStart) {
    {
        // This run is there to create the tables. The block ends it, so the game is closed before
        // rows are inserted by hand.
        voltrix::Game first(options, log);
        ASSERT_TRUE(first.RunUntil(StoreReady, 600));
    }
    engine::Inventory::ResetForTesting();
    sqlite3* db = nullptr;
    sqlite3_open((dir / "voltrix.db").c_str(), &db);
    // double_shot is chosen with 0 units and must be unequipped; power_shield is chosen with 2
    // units and must stay, which shows that the cleanup is selective.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO inventory_balance VALUES ('double_shot', 0), ('double_shot_equip', 1),"
                           " ('power_shield', 2), ('power_shield_equip', 1);"
                           "INSERT INTO inventory_equipped VALUES ('double_shot_equip'), ('power_shield_equip')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Emptied so that a mention of double_shot_equip found below comes from the second start.
    log.str("");
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(StoreReady, 600));
    engine::Inventory& inventory = engine::Inventory::Instance();
    EXPECT_FALSE(inventory.IsEquipped(StoreAssets::DOUBLE_SHOT_EQUIP_ID));
    EXPECT_TRUE(inventory.IsEquipped(StoreAssets::POWER_SHIELD_EQUIP_ID));
    EXPECT_NE(log.str().find("double_shot_equip"), std::string::npos) << log.str();
    EXPECT_EQ(Stored("SELECT count(*) FROM inventory_equipped WHERE item_id = 'double_shot_equip'"), "0");
}

}  // namespace
