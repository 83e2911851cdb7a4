// SPDX-License-Identifier: MIT
// The layout's version in the file's header: a file of this layout or of the one before
// versions were kept is used and marked; one a newer program wrote is read but never written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Preferences.h"
#include "engine/SqliteFile.h"
#include "engine/inventory/Inventory.h"
#include "support/CoinCatalogue.h"
#include "support/TempFolder.h"

namespace {

// Reads the first column of the first row through a connection of its own, so the test sees what
// is in the file and not what the engine holds. No row gives -1, and so does a statement that
// fails to prepare, since stepping a null statement is an error.
int Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

TEST(LayoutVersion, AFileIsWrittenOnlyWhenItsLayoutIsOneThisProgramKnows) {
    struct Case {
        const char* name;
        int version;  // -1: no file yet
        bool written;
    };
    const Case cases[] = {
        {"a fresh file", -1, true},
        {"a file from before versions were kept", 0, true},
        {"a file of this layout", engine::sqlitefile::kLayoutVersion, true},
        {"a file of a newer layout", engine::sqlitefile::kLayoutVersion + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder dir("voltrix-layout-version");
        const std::filesystem::path file = dir / "voltrix.db";
        std::ostringstream log;
        const CoinCatalogue catalogue;
        const bool stored = c.version >= 0;
        if (stored) {
            // The temporary Preferences lasts only to the end of this statement, so it is gone
            // before the version is changed below.
            engine::Preferences::Open(file, log)->SetInt("HighScore", 40);
            engine::Inventory::Instance().Initialize(catalogue, file, log);
            engine::Inventory::Instance().Give("coin", 777);
            engine::Inventory::Close();
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(c.version)).c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        // Drops what the preparation logged, so the search for "newer version" sees this start
        // alone.
        log.str("");
        {
            auto preferences = engine::Preferences::Open(file, log);
            engine::Inventory& inventory = engine::Inventory::Instance();
            inventory.Initialize(catalogue, file, log);
            EXPECT_EQ(preferences->GetInt("HighScore"), stored ? 40 : 0);
            EXPECT_EQ(inventory.Balance("coin"), stored ? 777 : 0);
            preferences->SetInt("HighScore", 50);
            inventory.Give("coin", 3);
            EXPECT_EQ(preferences->IsReadOnly(), !c.written);
            EXPECT_EQ(inventory.IsReadOnly(), !c.written);
            // The inventory is one shared instance, so it is closed here, and the preferences go
            // at the end of the block. Both are done before Query looks at the file.
            engine::Inventory::Close();
        }
        EXPECT_EQ(Query(file, "PRAGMA user_version"), c.written ? engine::sqlitefile::kLayoutVersion : c.version);
        EXPECT_EQ(Query(file, "SELECT value FROM preferences WHERE key = 'HighScore'"), c.written ? 50 : 40);
        // 777 + 3 gives 780 in a known layout and 0 + 3 gives 3 in a fresh file, while the newer
        // file keeps its 777 and has the journal checked next.
        EXPECT_EQ(Query(file, "SELECT balance FROM inventory_balance WHERE item_id = 'coin'"),
                  c.written ? (stored ? 780 : 3) : 777);
        EXPECT_EQ(std::filesystem::exists(dir / "voltrix.db.pending-inventory"), !c.written);
        EXPECT_EQ(log.str().find("newer version") != std::string::npos, !c.written) << log.str();
    }
}

}  // namespace
