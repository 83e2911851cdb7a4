// SPDX-License-Identifier: MIT
// A data file the game cannot write, or cannot even find, never costs the player what they had
// or what they do now: the preferences and the inventory sharing it show what it holds when it
// reads, keep the session's changes in their journals, and say when even those cannot be
// kept. Once the fault is mended, the next start has everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "support/CoinCatalogue.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Inventory;
using engine::Preferences;

struct Fault {
    const char* name;
    std::function<void(const fs::path& dir, FaultyDisk& disk)> make;
    std::function<void(const fs::path& dir)> mend;
    bool reads;  // the stored values show during the fault
    bool kept;   // the session's changes wait in the journals
};

void Journals(const fs::path& dir, const std::function<void(const fs::path&)>& each) {
    for (const char* suffix : {".pending-preferences", ".pending-inventory"})
        each(dir / ("voltrix.db" + std::string(suffix)));
}

const Fault kFaults[] = {
    {"a write-protected file", [](const fs::path&, FaultyDisk& disk) { disk.readOnly = true; }, [](const fs::path&) {},
     true, true},
    {"a -wal that is a folder", [](const fs::path& dir, FaultyDisk&) { fs::create_directory(dir / "voltrix.db-wal"); },
     [](const fs::path& dir) { fs::remove(dir / "voltrix.db-wal"); }, true, true},
    {"a link to a drive that is not there",
     [](const fs::path& dir, FaultyDisk&) {
         fs::rename(dir / "voltrix.db", dir / "elsewhere.db");
         fs::create_symlink(dir / "unmounted" / "voltrix.db", dir / "voltrix.db");
     },
     [](const fs::path& dir) {
         fs::remove(dir / "voltrix.db");
         fs::rename(dir / "elsewhere.db", dir / "voltrix.db");
     },
     false, true},
    {"a write-protected file whose journals cannot be made",
     [](const fs::path& dir, FaultyDisk& disk) {
         disk.readOnly = true;
         Journals(dir, [](const fs::path& journal) { fs::create_directory(journal); });
     },
     [](const fs::path& dir) { Journals(dir, [](const fs::path& journal) { fs::remove(journal); }); }, true, false},
};

TEST(DataFileFaults, TheStoredValuesShowAndTheSessionsChangesWaitForTheNextStart) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const TempFolder dir("voltrix-faults");
        const fs::path file = dir / "voltrix.db";
        const CoinCatalogue catalogue;
        std::ostringstream log;
        Inventory& inventory = Inventory::Instance();
        auto start = [&] {
            auto preferences = Preferences::Open(file, log);
            Inventory::Close();
            inventory.Initialize(catalogue, file, log);
            return preferences;
        };
        start()->SetInt("HighScore", 189);
        inventory.Give("coin", 777);
        Inventory::Close();
        {
            FaultyDisk disk;
            fault.make(dir, disk);
            auto preferences = start();
            EXPECT_EQ(preferences->GetInt("HighScore"), fault.reads ? 189 : 0);
            EXPECT_EQ(inventory.Balance("coin"), fault.reads ? 777 : 0);
            for (bool readOnly : {preferences->IsReadOnly(), inventory.IsReadOnly()}) EXPECT_EQ(readOnly, fault.reads);
            for (bool unread : {preferences->IsWaitingForFile(), inventory.IsWaitingForFile()})
                EXPECT_EQ(unread, !fault.reads);
            // Nothing is taken for missing: no default goes over the player's value.
            EXPECT_TRUE(preferences->HasKey("HighScore"));

            preferences->SetInt("HighScore", 200);
            inventory.Give("coin", 3);
            EXPECT_EQ(inventory.Balance("coin"), fault.reads ? 780 : 3);
            EXPECT_TRUE(preferences->HasPendingChanges() && inventory.HasWaitingChanges());
            for (bool losing : {preferences->IsLosingChanges(), inventory.IsLosingChanges()})
                EXPECT_EQ(losing, !fault.kept);
            Inventory::Close();
        }
        fault.mend(dir);
        EXPECT_EQ(start()->GetInt("HighScore"), fault.kept ? 200 : 189) << log.str();
        EXPECT_EQ(inventory.Balance("coin"), fault.kept ? 780 : 777) << log.str();
        Inventory::Close();
        Journals(dir, [](const fs::path& journal) { EXPECT_FALSE(fs::exists(journal)) << journal; });
    }
}

}  // namespace
