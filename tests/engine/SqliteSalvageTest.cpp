// SPDX-License-Identifier: MIT
// A damaged data file is replaced by a copy of everything in it that still reads, and no kill
// along the way leaves the player's data only in a file the game does not open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Preferences.h"
#include "engine/SqliteFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites page `page` (counted from 1) of `file` with garbage.
void DamagePage(const fs::path& file, long page) {
    const long pageSize = std::stol(Query(file, "PRAGMA page_size"));
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp((page - 1) * pageSize);
    out << std::string(static_cast<size_t>(pageSize), '\xa5');
}

void DamagePageHolding(const fs::path& file, const std::string& marker) {
    const std::size_t at = Contents(file).find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    DamagePage(file, static_cast<long>(at) / std::stol(Query(file, "PRAGMA page_size")) + 1);
}

std::vector<fs::path> KeptAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("voltrix.db.corrupt-") && name.ends_with("Z")) found.push_back(entry.path());
    }
    return found;
}

// A bad page in the middle of a table costs the rows on it, not every row after it: for a
// table with rowids (as the balances are) and one without (as the preferences are).
TEST(SqliteSalvage, TheRowsPastABadPageComeAlong) {
    for (const char* layout :
         {"(id INTEGER PRIMARY KEY, text TEXT)", "(id INTEGER PRIMARY KEY, text TEXT) WITHOUT ROWID"}) {
        SCOPED_TRACE(layout);
        const TempFolder dir("voltrix-salvage");
        const fs::path file = dir / "voltrix.db";
        Exec(file, std::string("CREATE TABLE rows") + layout +
                       "; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                       "INSERT INTO rows SELECT i, printf('row-%05d-', i) || hex(randomblob(20)) FROM n;");
        DamagePageHolding(file, "row-02000-");
        std::ostringstream log;
        engine::Preferences::Open(file, log);
        const long carried = std::stol(Query(file, "SELECT count(*) FROM rows"));
        EXPECT_GT(carried, 3800) << log.str();
        EXPECT_LT(carried, 4000) << log.str();
        EXPECT_EQ(Query(file, "SELECT max(id) FROM rows"), "4000");
        EXPECT_NE(log.str().find("rows past the bad pages"), std::string::npos) << log.str();
        EXPECT_EQ(Query(file, "PRAGMA integrity_check"), "ok");
    }
}

// Wherever a kill stops the salvage, the next start has the player's data in the file it opens,
// and the damaged file is kept once.
TEST(SqliteSalvage, AKillAnywhereInTheSalvageLosesNothing) {
    struct Stop {
        const char* where;
        bool copyWhole;    // "<file>.salvaged" is there
        bool damagedKept;  // and the damaged file already has its other name
    };
    const Stop stops[] = {
        {"while the copy is made", false, false},
        {"once the copy is whole", true, false},
        {"once the damaged file is kept", true, true},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.where);
        const TempFolder dir("voltrix-salvage");
        const fs::path file = dir / "voltrix.db";
        std::ostringstream log;
        engine::Preferences::Open(file, log)->SetInt("HighScore", 42);
        Exec(file,
             "CREATE TABLE inventory_balance(item_id TEXT PRIMARY KEY, balance INTEGER NOT NULL);"
             "INSERT INTO inventory_balance VALUES('crystal_currency', 777)");
        // The index of the balances' keys: every row still reads, the file does not pass its check.
        DamagePage(file, std::stol(Query(file,
                                         "SELECT rootpage FROM sqlite_master WHERE name = "
                                         "'sqlite_autoindex_inventory_balance_1'")));
        const std::string damaged = Contents(file);
        if (stop.copyWhole)
            engine::sqlitefile::CarryOver(file, dir / "voltrix.db.salvaged");
        else
            std::ofstream(dir / "voltrix.db.salvage-partial") << "SQLite format 3";
        if (stop.damagedKept) fs::create_hard_link(file, dir / "voltrix.db.corrupt-20270104T200000Z");

        auto preferences = engine::Preferences::Open(file, log);
        EXPECT_EQ(preferences->GetInt("HighScore"), 42) << log.str();
        EXPECT_EQ(Query(file, "SELECT balance FROM inventory_balance"), "777");
        EXPECT_EQ(Query(file, "PRAGMA quick_check"), "ok");
        const auto aside = KeptAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Contents(aside[0]), damaged);
        EXPECT_FALSE(fs::exists(dir / "voltrix.db.salvaged"));
        EXPECT_FALSE(fs::exists(dir / "voltrix.db.salvage-partial"));
    }
}

}  // namespace
