// SPDX-License-Identifier: MIT
#include "engine/inventory/Inventory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace {

using engine::EquippingModel;
using engine::Inventory;

// Runs the inventory against a real SQLite file and checks balances, notifications and the stored
// rows through normal use, refused writes, locks, odd tables and a killed process. The inventory
// is a single instance per process: ResetForTesting drops its state, and Reopen initializes it
// again from the same file, which stands for a restart of the game. Catalogue, path and log belong
// to the fixture and stay the same across reopens. StoredBalance and Exec use connections of their
// own, so they see only what has been committed.
class TestCatalogue : public engine::StoreCatalogue {
public:
    int Version() const override { return 1; }
    std::vector<engine::VirtualCurrency> currencies() const override {
        return {{"Coins", "", "coin"}, {"Gems", "", "gem"}};
    }
    // The order matters: when a file claims that both hats are on, red_hat is kept because it
    // comes first here. Feather shares the hats' category but is Local, and crown is Global and in
    // no category.
    std::vector<engine::VirtualGood> goods() const override {
        std::vector<engine::VirtualGood> goods = {
            engine::SingleUseGood{"Apple", "", "apple", {"coin", 3}},
            engine::SingleUseGood{"Ruby", "", "ruby", {"gem", 2}},
            engine::EquippableGood{"Red Hat", "", "red_hat", {"coin", 0}, EquippingModel::Category},
            engine::EquippableGood{"Blue Hat", "", "blue_hat", {"coin", 0}, EquippingModel::Category},
            engine::EquippableGood{"Feather", "", "feather", {"coin", 0}, EquippingModel::Local},
            engine::EquippableGood{"Boots", "", "boots", {"coin", 0}, EquippingModel::Category},
            engine::EquippableGood{"Crown", "", "crown", {"coin", 0}, EquippingModel::Global},
        };
        // Three different faults: an id already taken, a currency that does not exist and a
        // negative price.
        if (withBrokenEntries) {
            goods.push_back(engine::SingleUseGood{"Dup", "", "apple", {"coin", 1}});
            goods.push_back(engine::SingleUseGood{"Ghost", "", "ghost", {"no_such_currency", 1}});
            goods.push_back(engine::SingleUseGood{"Gift", "", "gift", {"coin", -4}});
        }
        return goods;
    }
    std::vector<engine::CurrencyPack> currencyPacks() const override {
        return {{"Coin Bag", "", "coin_bag", "coin", 10}};
    }
    std::vector<engine::VirtualCategory> categories() const override {
        return {{"Hats", {"red_hat", "blue_hat", "feather"}}, {"Feet", {"boots"}}};
    }

    // Set it before Reopen, because the entries are checked and logged while the inventory
    // initializes.
    bool withBrokenEntries = false;
};

// Everything the notifications said, in order, as readable lines.
struct Recorder {
    std::vector<std::string> lines;

    // The handlers keep a pointer to this recorder, so it has to stay in place for as long as the
    // inventory may notify. Attach before Initialize to catch "initialized" as well.
    void Attach(Inventory& inventory) {
        inventory.storeInitialized.Subscribe([this] { lines.push_back("initialized"); });
        inventory.currencyBalanceChanged.Subscribe([this](const std::string& id, int balance, int added) {
            lines.push_back("currency " + id + " " + std::to_string(balance) + " " + std::to_string(added));
        });
        inventory.goodBalanceChanged.Subscribe([this](const std::string& id, int balance, int added) {
            lines.push_back("good " + id + " " + std::to_string(balance) + " " + std::to_string(added));
        });
        inventory.goodEquipped.Subscribe([this](const std::string& id) { lines.push_back("equipped " + id); });
        inventory.goodUnequipped.Subscribe([this](const std::string& id) { lines.push_back("unequipped " + id); });
    }
};

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Inventory::ResetForTesting();
        file_ = dir_ / "save.db";
    }
    // Runs before the fixture's members are destroyed, so the inventory closes while the
    // catalogue, the folder and the log it writes to still exist.
    void TearDown() override { Inventory::ResetForTesting(); }

    // A fresh process's view of the same file.
    Inventory& Reopen() {
        Inventory::ResetForTesting();
        Inventory& inventory = Inventory::Instance();
        // EXPECT, because ASSERT works only in functions that return void.
        EXPECT_TRUE(inventory.Initialize(catalogue_, file_, log_));
        return inventory;
    }

    // Reads a balance row straight from the file, as another connection would.
    int StoredBalance(const std::string& id) {
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT balance FROM inventory_balance WHERE item_id = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        // -1 stands for no row at all, which is different from a stored 0.
        const int balance = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return balance;
    }

    // Runs `sql` on a connection of its own, as another program would.
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        // Waits up to 2 s for a lock held by another connection instead of failing at once with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    // Each message ends in one newline, so this counts messages. Tests empty the log first when
    // they care only about what follows.
    int LogLines() const {
        const std::string text = log_.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    TestCatalogue catalogue_;
    TempFolder dir_{"voltrix-inventory"};
    std::filesystem::path file_;
    std::ostringstream log_;
};

TEST_F(InventoryTest, BuyPaysThePriceAndAddsOneUnit) {
    Inventory& inventory = Reopen();
    inventory.Give("coin", 7);
    EXPECT_TRUE(inventory.CanAfford("apple"));
    EXPECT_TRUE(inventory.Buy("apple"));
    EXPECT_TRUE(inventory.Buy("apple"));
    // Two apples at 3 coins each leave 7 - 6 = 1, too little for a third.
    EXPECT_EQ(inventory.Balance("coin"), 1);
    // Without an id the balance is that of coin, the currency the catalogue lists first.
    EXPECT_EQ(inventory.CurrencyBalance(), 1);
    EXPECT_EQ(inventory.Balance("apple"), 2);
    EXPECT_FALSE(inventory.CanAfford("apple"));

    // A good priced in the second currency pays from that one.
    inventory.Give("gem", 2);
    EXPECT_TRUE(inventory.Buy("ruby"));
    EXPECT_EQ(inventory.Balance("gem"), 0);
    EXPECT_EQ(inventory.Balance("coin"), 1);
}

TEST_F(InventoryTest, RefusedBuyChangesNothing) {
    Inventory& inventory = Reopen();
    inventory.Give("coin", 2);
    inventory.Give("gem", 5);
    Recorder recorder;
    recorder.Attach(inventory);
    // Too expensive (3 coins, 2 held), unknown, a currency, a pack and an empty id: each is
    // refused in the same way.
    for (const char* id : {"apple", "ruby_missing", "coin", "coin_bag", ""}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(inventory.Buy(id));
        EXPECT_EQ(inventory.Balance("coin"), 2);
        EXPECT_EQ(inventory.Balance("gem"), 5);
        EXPECT_EQ(inventory.Balance("apple"), 0);
    }
    EXPECT_FALSE(inventory.CanAfford("apple"));
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(InventoryTest, BrokenCatalogueEntriesAreSkipped) {
    catalogue_.withBrokenEntries = true;
    Inventory& inventory = Reopen();
    const std::string logged = log_.str();
    // One line for each broken entry; the sound entries stay usable.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 3) << logged;

    inventory.Give("coin", 100);
    EXPECT_TRUE(inventory.Buy("apple"));
    EXPECT_EQ(inventory.Balance("coin"), 97);  // the first "apple" wins
    for (const char* id : {"ghost", "gift"}) {
        EXPECT_FALSE(inventory.Buy(id)) << id;
        // A skipped entry is unknown to the inventory, so even a direct Give leaves it at 0.
        inventory.Give(id, 1);
        EXPECT_EQ(inventory.Balance(id), 0) << id;
    }
    // Had gift been sold at its price of -4, the coins would have gone up.
    EXPECT_EQ(inventory.Balance("coin"), 97);
}

TEST_F(InventoryTest, GiveAndTakeAdjustBalances) {
    struct Case {
        const char* name;
        int start;
        bool give;
        int amount;
        int expected;
    };
    // The saturating case matters because INT_MAX - 1 + 5 overflows an int, which is undefined in
    // C++. A negative amount is ignored rather than turned into the opposite operation.
    const Case cases[] = {
        {"give adds", 2, true, 5, 7},
        {"take removes", 7, false, 3, 4},
        {"take stops at zero", 2, false, 5, 0},
        {"give saturates", INT_MAX - 1, true, 5, INT_MAX},
        {"negative give ignored", 4, true, -3, 4},
        {"negative take ignored", 4, false, -3, 4},
        {"take INT_MAX", 4, false, INT_MAX, 0},
    };
    Inventory& inventory = Reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* id : {"coin", "apple"}) {
            // Empties the balance first, so that each case begins at exactly c.start whatever the
            // one before left.
            inventory.Take(id, inventory.Balance(id));
            inventory.Give(id, c.start);
            c.give ? inventory.Give(id, c.amount) : inventory.Take(id, c.amount);
            EXPECT_EQ(inventory.Balance(id), c.expected) << id;
        }
    }

    // Unknown items hold nothing and can't be made to.
    inventory.Give("pebble", 3);
    EXPECT_EQ(inventory.Balance("pebble"), 0);

    // A pack credits its currency.
    inventory.Take("coin", INT_MAX);
    inventory.Give("coin_bag", 2);
    // Two packs of 10 coins; the pack itself is never held, as the next line shows.
    EXPECT_EQ(inventory.Balance("coin"), 20);
    EXPECT_EQ(inventory.Balance("coin_bag"), 0);
}

TEST_F(InventoryTest, NotificationsFollowEachCommittedChange) {
    Inventory& inventory = Inventory::Instance();
    Recorder recorder;
    // Subscribed before Initialize, or the "initialized" line would be missed.
    recorder.Attach(inventory);
    ASSERT_TRUE(inventory.Initialize(catalogue_, file_, log_));

    // Handlers run after the commit: the file already holds what they're told.
    std::vector<int> seenInFile;
    inventory.goodBalanceChanged.Subscribe(
        [&](const std::string& id, int, int) { seenInFile.push_back(StoredBalance(id)); });

    inventory.Give("coin", 10);
    inventory.Buy("apple");
    // Giving 0 changes nothing but still notifies, with an added amount of 0.
    inventory.Give("apple", 0);
    // Only one apple is held, so the notification reports the real change of -1 and not the -5
    // asked for.
    inventory.Take("apple", 5);
    inventory.Give("coin_bag", 1);
    inventory.Give("red_hat", 1);
    inventory.Equip("red_hat");
    inventory.UnEquip("red_hat");

    // A buy reports the currency before the good, and a pack reports only the currency it credits.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "initialized",
                                  "currency coin 10 10",
                                  "currency coin 7 -3",
                                  "good apple 1 1",
                                  "good apple 1 0",
                                  "good apple 0 -1",
                                  "currency coin 17 10",
                                  "good red_hat 1 1",
                                  "equipped red_hat",
                                  "unequipped red_hat",
                              }));
    // One entry for each good notification: the buy, the give of 0, the take and the red hat. Each
    // equals the balance announced, read over a second connection.
    EXPECT_EQ(seenInFile, (std::vector<int>{1, 1, 0, 1}));
}

TEST_F(InventoryTest, SubscribersMayChangeTheListWhileNotified) {
    Inventory& inventory = Reopen();
    int laterCalls = 0;
    int victimCalls = 0;
    // Captured by reference, since the first handler is subscribed before the victim has an id.
    int victim = 0;
    inventory.goodEquipped.Subscribe([&](const std::string&) {
        // The first handler runs before the victim, so the victim is gone by the time its turn
        // would come. On the second Equip the id is already unsubscribed, which must do no harm.
        inventory.goodEquipped.Unsubscribe(victim);
        inventory.goodEquipped.Subscribe([&](const std::string&) { ++laterCalls; });
    });
    victim = inventory.goodEquipped.Subscribe([&](const std::string&) { ++victimCalls; });
    inventory.Give("feather", 1);
    inventory.Equip("feather");
    EXPECT_EQ(victimCalls, 0);
    // A handler added during a notification is not called in that same round.
    EXPECT_EQ(laterCalls, 0);
    // Equipping what is already on still notifies. The handler added in the first round runs and
    // the one added now does not, hence 1 and not 2.
    inventory.Equip("feather");
    EXPECT_EQ(laterCalls, 1);
}

TEST_F(InventoryTest, EquipFollowsTheEquippingModel) {
    Inventory& inventory = Reopen();
    for (const char* id : {"red_hat", "blue_hat", "feather", "boots", "crown"}) inventory.Give(id, 1);
    Recorder recorder;
    recorder.Attach(inventory);

    inventory.Equip("red_hat");
    inventory.Equip("feather");   // local: red hat stays
    inventory.Equip("boots");     // other category: hats stay
    inventory.Equip("blue_hat");  // same category: red hat and feather go
    EXPECT_FALSE(inventory.IsEquipped("red_hat"));
    EXPECT_FALSE(inventory.IsEquipped("feather"));
    EXPECT_TRUE(inventory.IsEquipped("blue_hat"));
    EXPECT_TRUE(inventory.IsEquipped("boots"));
    // The goods that give way are reported before the one that replaces them.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "equipped red_hat",
                                  "equipped feather",
                                  "equipped boots",
                                  "unequipped feather",
                                  "unequipped red_hat",
                                  "equipped blue_hat",
                              }));

    inventory.Equip("crown");  // global: everything else goes
    // Crown belongs to no category, yet it clears the goods of all of them.
    EXPECT_TRUE(inventory.IsEquipped("crown"));
    EXPECT_FALSE(inventory.IsEquipped("blue_hat"));
    EXPECT_FALSE(inventory.IsEquipped("boots"));

    // Unequipping keeps the unit.
    inventory.UnEquip("crown");
    EXPECT_FALSE(inventory.IsEquipped("crown"));
    EXPECT_EQ(inventory.Balance("crown"), 1);
}

TEST_F(InventoryTest, OnlyOwnedEquippableGoodsCanBeEquipped) {
    Inventory& inventory = Reopen();
    inventory.Give("apple", 1);
    inventory.Give("coin", 1);
    // One reason each: known but not owned, owned but not equippable, a currency, and an unknown
    // id.
    for (const char* id : {"red_hat", "apple", "coin", "pebble"}) {
        inventory.Equip(id);
        EXPECT_FALSE(inventory.IsEquipped(id)) << id;
    }
}

TEST_F(InventoryTest, StateSurvivesAReopen) {
    {
        Inventory& inventory = Reopen();
        inventory.Give("coin", 10);
        inventory.Buy("apple");
        inventory.Give("red_hat", 1);
        inventory.Give("boots", 1);
        inventory.Equip("red_hat");
        inventory.Equip("boots");
        // Leaves the boots owned but not worn, to show that the two facts are stored apart.
        inventory.UnEquip("boots");
    }
    Inventory& inventory = Reopen();
    EXPECT_EQ(inventory.Balance("coin"), 7);
    EXPECT_EQ(inventory.Balance("apple"), 1);
    EXPECT_TRUE(inventory.IsEquipped("red_hat"));
    EXPECT_FALSE(inventory.IsEquipped("boots"));
    EXPECT_EQ(inventory.Balance("boots"), 1);
}

// Only whole numbers in range are balances; anything else in the file is corrupt and counts as
// nothing, never as the nearest number of free coins. One log line says so.
TEST_F(InventoryTest, StoredBalancesThatAreNotWholeNumbersInRangeReadAsZero) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The column is 64 bits wide and holds 3000000000, but an int does not. 1e30 and 2.5 have no
    // exact integer form and stay real numbers, while text and blobs that are no number keep their
    // own type. 2147483647 is the largest value accepted.
    const Case cases[] = {
        {"1e30", 0}, {"3000000000", 0},       {"'12abc'", 0}, {"-5", 0},  {"x'0c'", 0},
        {"2.5", 0},  {"2147483647", INT_MAX}, {"'12'", 12},   {"7.0", 7},  // the column's integer affinity makes these
                                                                           // 12 and 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::filesystem::remove(file_);
        Reopen();
        // The first Reopen only creates the tables. The inventory is then closed, so that the row
        // is planted between two sessions and read by the next load.
        Inventory::ResetForTesting();
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        // The literal goes into the SQL as it stands, so that SQLite itself gives it its type; a
        // bound integer could not plant a blob or a fraction.
        const std::string sql = std::string("INSERT INTO inventory_balance VALUES('coin', ") + c.stored + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        log_.str("");
        Inventory& inventory = Reopen();
        EXPECT_EQ(inventory.Balance("coin"), c.expected);
        const std::string logged = log_.str();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), c.expected == 0 ? 1 : 0) << logged;
        if (c.expected == 0) {
            // After a corrupt value the item works normally: 0 + 5 is stored and replaces the bad
            // row.
            inventory.Give("coin", 5);
            EXPECT_EQ(Reopen().Balance("coin"), 5);
        }
    }
}

// Tables in the way that the inventory cannot use are set aside (kept in the file, a view
// dropped) with one line, and fresh ones take their place: what is earned now is kept.
TEST_F(InventoryTest, TablesOfAnotherLayoutGiveTheirBalancesToFreshOnesAndKeepWhatDoesNotRead) {
    struct Case {
        const char* name;
        const char* schema;
        int coin;               // the balance the fresh table starts with
        const char* keptAside;  // how many tables named *_unusable_* the file holds after
    };
    // A balance that reads is carried over: '777' as text counts as 777, and the doubled coin row
    // gives 40, not the sum of 52. The old table stays in the file only where something in it did
    // not read, such as a coin without a balance or the apple with 'lots'. Empty tables and fully
    // read ones leave nothing behind.
    const Case cases[] = {
        {"a missing column",
         "CREATE TABLE inventory_balance(item_id TEXT PRIMARY KEY); INSERT INTO inventory_balance VALUES('coin')", 0,
         "1"},
        {"no primary key",
         "CREATE TABLE inventory_balance(item_id TEXT, balance INTEGER); INSERT INTO inventory_balance VALUES('coin', "
         "40), ('coin', 12)",
         40, "0"},
        {"a text balance and a column more",
         "CREATE TABLE inventory_balance(item_id TEXT PRIMARY KEY, balance TEXT, note TEXT);"
         "INSERT INTO inventory_balance VALUES('coin', '777', 'x'), ('apple', 'lots', '')",
         777, "1"},
        {"an integer key", "CREATE TABLE inventory_balance(item_id INTEGER PRIMARY KEY, balance INTEGER)", 0, "0"},
        {"a view",
         "CREATE TABLE old(item_id TEXT, balance INTEGER); INSERT INTO old VALUES('coin', 30); CREATE VIEW "
         "inventory_balance AS SELECT * FROM old",
         30, "0"},
        {"equipped without a key", "CREATE TABLE inventory_equipped(item_id TEXT)", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the previous case's file before it is deleted and a new one is built under the
        // same name.
        Inventory::ResetForTesting();
        std::filesystem::remove(file_);
        Exec(c.schema);
        log_.str("");
        Inventory& inventory = Inventory::Instance();
        EXPECT_TRUE(inventory.Initialize(catalogue_, file_, log_));
        EXPECT_EQ(LogLines(), 1) << log_.str();
        EXPECT_EQ(inventory.Balance("coin"), c.coin);
        // True means that the change reached the file, so the fresh table can be written to.
        EXPECT_TRUE(inventory.Give("coin", 5));
        inventory.Give("boots", 1);
        EXPECT_TRUE(inventory.Equip("boots"));

        log_.str("");
        Inventory& reopened = Reopen();
        EXPECT_EQ(reopened.Balance("coin"), c.coin + 5);
        EXPECT_TRUE(reopened.IsEquipped("boots"));
        // The repair happens once; the next start finds usable tables and has nothing to report.
        EXPECT_EQ(log_.str(), "");
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        // instr takes the underscores literally, whereas in a LIKE pattern each would match any
        // character.
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND instr(name, '_unusable_')",
                           -1, &stmt, nullptr);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        // The count is read as text, so it can be compared with the string in the table.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), c.keptAside);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
}

// A write the file refuses holds in memory at once, is reported as not saved, and lands in
// order once the file takes writes again, without another change to carry it.
TEST_F(InventoryTest, ChangesTheFileRefusesAreKeptAndCommittedInOrderLater) {
    struct Case {
        const char* name;
        std::function<void(FaultyDisk&, sqlite3*)> block;
        std::function<void(FaultyDisk&, sqlite3*)> unblock;
    };
    // The first way makes the write itself fail, the second leaves the disk healthy and denies the
    // lock. The inventory has to treat both alike.
    const Case cases[] = {
        {"a full disk", [](FaultyDisk& disk, sqlite3*) { disk.writesLeft = 0; },
         [](FaultyDisk& disk, sqlite3*) { disk.writesLeft = -1; }},
        {"a lock held by another program",
         [](FaultyDisk&, sqlite3* other) {
             // Takes the write lock without writing anything. Readers are still let in, which
             // StoredBalance relies on further down.
             ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [](FaultyDisk&, sqlite3* other) { sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file_);
        // The write-ahead log belongs to the deleted database and must not be left beside a new
        // one.
        std::filesystem::remove(file_.string() + "-wal");
        FaultyDisk disk;
        Inventory& inventory = Reopen();
        inventory.Give("coin", 10);
        inventory.Give("red_hat", 1);
        sqlite3* other = nullptr;
        sqlite3_open(file_.c_str(), &other);
        log_.str("");

        c.block(disk, other);
        // False means not saved, not refused: the coins are added in memory all the same.
        EXPECT_FALSE(inventory.Give("coin", 5));
        // Buy answers a different question, whether the purchase was made, so it is true although
        // nothing was saved.
        EXPECT_TRUE(inventory.Buy("apple"));
        EXPECT_FALSE(inventory.Take("coin", 2));
        EXPECT_FALSE(inventory.Equip("red_hat"));
        // 10 + 5 - 3 - 2 = 10, the give, the apple and the take together.
        EXPECT_EQ(inventory.Balance("coin"), 10);
        EXPECT_EQ(inventory.Balance("apple"), 1);
        EXPECT_TRUE(inventory.HasUnsavedChanges());
        EXPECT_FALSE(inventory.CommitPending());
        EXPECT_EQ(StoredBalance("coin"), 10);
        // Four refused changes and a failed retry give one line, not one for each attempt.
        EXPECT_EQ(LogLines(), 1) << log_.str();

        c.unblock(disk, other);
        EXPECT_TRUE(inventory.CommitPending());
        EXPECT_FALSE(inventory.HasUnsavedChanges());
        // The second line is the one written when the file takes the changes.
        EXPECT_EQ(LogLines(), 2) << log_.str();
        sqlite3_close(other);
        EXPECT_EQ(StoredBalance("coin"), 10);
        // This row is the proof of the commit, since the coin balance is 10 both before and after.
        EXPECT_EQ(StoredBalance("apple"), 1);
        Inventory& reopened = Reopen();
        EXPECT_TRUE(reopened.IsEquipped("red_hat"));
        // Closes the file while this round's FaultyDisk still exists; the disk goes at the end of
        // the loop body.
        Inventory::ResetForTesting();
    }
}

// Another writer changed the file since this process read it (only possible around the lock
// on the data folder, but then it must not be undone): each change applies to the balance the
// file holds inside its own transaction, and the file's figures stand.
TEST_F(InventoryTest, EachChangeAppliesToTheBalanceTheFileHoldsNow) {
    struct Case {
        const char* name;
        int start;
        int changedElsewhere;
        std::function<void(Inventory&)> change;
        const char* item;
        int expected;
    };
    // Each result tells the two sources apart. With 3 in memory and 2 in the file, taking 1 must
    // leave 1 and not 2; with 10 in memory and 15 in the file, giving 5 must make 20 and not 15.
    const Case cases[] = {
        {"a buy the file can no longer pay is refused", 30, 0, [](Inventory& i) { i.Buy("apple"); }, "coin", 0},
        {"a take counts the units another took", 3, 2, [](Inventory& i) { i.Take("coin", 1); }, "coin", 1},
        {"a give adds to what another gave", 10, 15, [](Inventory& i) { i.Give("coin", 5); }, "coin", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inventory::ResetForTesting();
        std::filesystem::remove(file_);
        Reopen().Give("coin", c.start);
        Exec("UPDATE inventory_balance SET balance = " + std::to_string(c.changedElsewhere) +
             " WHERE item_id = 'coin'");
        // Instance and not Reopen: memory has to keep the old balance while the file already holds
        // another.
        Inventory& inventory = Inventory::Instance();
        c.change(inventory);
        EXPECT_EQ(StoredBalance(c.item), c.expected);
        // Memory takes over the file's figure, even when the buy is refused.
        EXPECT_EQ(inventory.Balance(c.item), c.expected);
    }
    EXPECT_EQ(Inventory::Instance().Balance("apple"), 0);
    EXPECT_EQ(StoredBalance("apple"), -1);
}

// On load at most one good of a category stays equipped (the first in catalogue order) and
// none without units; one log line, and the file is put right.
TEST_F(InventoryTest, EquipStatesTheFileCouldNotHaveHeldAreUndoneOnLoad) {
    Reopen();
    // The first Reopen made the tables; closing it lets the rows below be written as if an earlier
    // session had left them.
    Inventory::ResetForTesting();
    Exec("INSERT INTO inventory_balance VALUES('red_hat', 1), ('blue_hat', 1), ('boots', 0), ('feather', 1)");
    // The blue hat is inserted first and still loses: catalogue order decides, not the order of
    // the rows. The boots go because their balance is 0.
    Exec("INSERT INTO inventory_equipped VALUES('blue_hat'), ('red_hat'), ('boots'), ('feather')");
    log_.str("");
    Inventory& inventory = Reopen();
    EXPECT_TRUE(inventory.IsEquipped("red_hat"));
    EXPECT_FALSE(inventory.IsEquipped("blue_hat"));
    EXPECT_FALSE(inventory.IsEquipped("boots"));
    EXPECT_TRUE(inventory.IsEquipped("feather")) << "a local good may share the category";
    EXPECT_EQ(LogLines(), 1) << log_.str();

    log_.str("");
    Inventory& reopened = Reopen();
    EXPECT_FALSE(reopened.IsEquipped("blue_hat"));
    EXPECT_FALSE(reopened.IsEquipped("boots"));
    // A silent second load shows that the correction was written to the file and not only made in
    // memory.
    EXPECT_EQ(log_.str(), "");
}

TEST_F(InventoryTest, InitializesOncePerProcess) {
    Inventory& inventory = Reopen();
    inventory.Give("coin", 4);
    Recorder recorder;
    recorder.Attach(inventory);
    EXPECT_TRUE(inventory.IsInitialized());
    // A second Initialize returns false and leaves everything as it was: no notification, the same
    // balances, and the other path is never created.
    EXPECT_FALSE(inventory.Initialize(catalogue_, dir_ / "other.db", log_));
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(inventory.Balance("coin"), 4);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "other.db"));
}

TEST_F(InventoryTest, DoesNothingBeforeInitialization) {
    // No Initialize here, so there is neither a catalogue nor a file; each call must simply have
    // no effect.
    Inventory& inventory = Inventory::Instance();
    EXPECT_FALSE(inventory.IsInitialized());
    inventory.Give("coin", 5);
    inventory.Equip("red_hat");
    EXPECT_FALSE(inventory.Buy("apple"));
    EXPECT_EQ(inventory.CurrencyBalance(), 0);
    EXPECT_FALSE(inventory.IsEquipped("red_hat"));
}

// The game goes on in memory, but Initialize says so: nothing earned now will be kept.
TEST_F(InventoryTest, UnusableFileFallsBackToMemoryAndSaysSo) {
    struct Case {
        const char* name;
        std::filesystem::path file;
        const char* atClose;  // what the close says of the changes the file never took
    };
    // Plain text without the header that SQLite expects at the start of a database file.
    const std::string garbage(4096, 'x');
    std::ofstream(dir_ / "garbage.db") << garbage;
    std::filesystem::create_directory(dir_ / "a_directory");
    // Unsaved changes are kept in a journal beside the file. With the folder itself missing there
    // is no place for one, so that case must announce a loss instead.
    const Case cases[] = {
        {"not a database", dir_ / "garbage.db", "wait in"},
        {"a directory", dir_ / "a_directory", "wait in"},
        {"missing folder", dir_ / "missing" / "save.db", "lost at its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inventory::ResetForTesting();
        std::ostringstream log;
        Inventory& inventory = Inventory::Instance();
        // False with IsInitialized true: the inventory works, but without a file behind it.
        EXPECT_FALSE(inventory.Initialize(catalogue_, c.file, log));
        EXPECT_TRUE(inventory.IsInitialized());
        EXPECT_FALSE(inventory.IsPersistent());
        const std::string logged = log.str();
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;

        EXPECT_FALSE(inventory.Give("coin", 5));
        EXPECT_TRUE(inventory.Buy("apple"));
        EXPECT_TRUE(inventory.HasUnsavedChanges());
        // 5 coins less 3 for the apple; buying works in memory just as it does with a file.
        EXPECT_EQ(inventory.Balance("coin"), 2);
        EXPECT_EQ(inventory.Balance("apple"), 1);
        Inventory::ResetForTesting();  // before the log is gone
        EXPECT_NE(log.str().find(c.atClose), std::string::npos) << log.str();
    }
    // The player's file is left for the preferences store to deal with.
    std::ifstream in(dir_ / "garbage.db");
    // Byte for byte as before: the failed open must neither repair nor replace the file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(InventoryTest, SharesTheFileWithAnotherConnection) {
    // The preferences store keeps its own connection open on the same file.
    sqlite3* prefs = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &prefs), SQLITE_OK);
    sqlite3_busy_timeout(prefs, 2000);
    // WAL mode is recorded in the file, so it holds for the inventory's connection too.
    ASSERT_EQ(sqlite3_exec(prefs,
                           "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO preferences VALUES('volume', '7')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    Inventory& inventory = Reopen();
    inventory.Give("coin", 5);
    // Succeeds only if the inventory holds no lock between its own calls; the buy that follows
    // tests the other direction.
    EXPECT_EQ(sqlite3_exec(prefs, "UPDATE preferences SET value = '8'", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(inventory.Buy("apple"));
    sqlite3_close(prefs);

    EXPECT_EQ(Reopen().Balance("apple"), 1);
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'volume'", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The preference written between two inventory changes is still there, so neither writer
    // overwrote the other.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "8");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// A buy in a child process that dies either inside the transaction or right
// after it; the parent then reopens the file as the next run of the game would.
TEST_F(InventoryTest, CrashDuringBuyKeepsOldOrNewBalancesNeverAMix) {
    struct Case {
        const char* name;
        bool dieInside;
        int expectedCoin;
        int expectedApple;
    };
    const Case cases[] = {
        {"killed between the writes", true, 10, 0},
        {"exits right after the buy", false, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The database and both of its side files go together, so that no case can recover
        // something from the one before.
        std::filesystem::remove(file_);
        std::filesystem::remove(file_.string() + "-wal");
        std::filesystem::remove(file_.string() + "-shm");
        Reopen().Give("coin", 10);
        Inventory::ResetForTesting();  // no connection may cross the fork

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            std::ostringstream log;
            Inventory& inventory = Inventory::Instance();
            inventory.Initialize(catalogue_, file_, log);
            // The hook runs between the two writes of the buy. _exit ends the child at once, with
            // no destructors and no rollback, which is as close to a kill as a process can do to
            // itself.
            if (c.dieInside) inventory.SetMidTransactionHookForTesting([] { _exit(42); });
            const bool bought = inventory.Buy("apple");
            // _exit again, so that the child does not return into the test runner it was copied
            // from. 43 stands for a completed buy, 1 for a refused one.
            _exit(bought ? 43 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Makes sure that the child died where the case wanted it to; without this the balances
        // could match for the wrong reason.
        EXPECT_EQ(WEXITSTATUS(status), c.dieInside ? 42 : 43);

        Inventory& inventory = Reopen();
        // Either all 10 coins and no apple, or 10 - 3 = 7 and one apple. 7 coins without an apple
        // would be the mix that the transaction prevents.
        EXPECT_EQ(inventory.Balance("coin"), c.expectedCoin);
        EXPECT_EQ(inventory.Balance("apple"), c.expectedApple);
    }
}

}  // namespace

namespace {

// Changes the file still refuses when the session ends wait in the journal beside it; the
// next session replays them into the file once, however often it is replayed, and removes it.
TEST_F(InventoryTest, ChangesTheFileNeverTookWaitInTheJournalForTheNextSession) {
    const std::filesystem::path journal = file_.string() + ".pending-inventory";
    {
        // The disk is set up before the inventory opens the file and outlives it, because the
        // reset at the end of the block closes the file first.
        FaultyDisk disk;
        Inventory& inventory = Reopen();
        inventory.Give("coin", 777);
        disk.writesLeft = 0;
        inventory.Give("coin", 3);
        inventory.Give("red_hat", 1);
        EXPECT_TRUE(inventory.Equip("red_hat") == false && inventory.HasWaitingChanges());
        log_.str("");
        // Ends the session while the database still refuses writes, so the changes can only be
        // left in the journal.
        Inventory::ResetForTesting();
    }
    EXPECT_NE(log_.str().find("wait in " + journal.string() + " for the next start"), std::string::npos) << log_.str();
    // The file holds what was saved before the disk failed; the 3 coins and the hat are in the
    // journal alone.
    EXPECT_EQ(StoredBalance("coin"), 777);
    ASSERT_TRUE(std::filesystem::exists(journal));
    // Kept to put the journal back later, as if its removal had never happened.
    std::filesystem::copy_file(journal, dir_ / "journal-copy");

    Inventory& next = Reopen();
    // 777 from the file plus 3 from the journal.
    EXPECT_EQ(next.Balance("coin"), 780);
    EXPECT_TRUE(next.IsEquipped("red_hat"));
    EXPECT_FALSE(next.HasWaitingChanges());
    EXPECT_EQ(StoredBalance("coin"), 780);
    EXPECT_FALSE(std::filesystem::exists(journal));

    // Killed after the file took the changes, before the journal went: nothing twice.
    std::filesystem::copy_file(dir_ / "journal-copy", journal);
    // Still 780; applying the same journal twice would give 783.
    EXPECT_EQ(Reopen().Balance("coin"), 780);
    EXPECT_EQ(StoredBalance("coin"), 780);
    Inventory::ResetForTesting();
}

// A file that cannot be read at the start (here a disk that fails reads) is tried again
// without a word more each second; once open, its balances show with the changes made
// meanwhile on top, and those reach it.
TEST_F(InventoryTest, AFileThatCannotBeOpenedAtTheStartIsTriedAgainAndTakesTheChangesMadeMeanwhile) {
    Reopen().Give("coin", 777);
    Inventory::ResetForTesting();
    // Not Reopen, which expects Initialize to succeed.
    Inventory& inventory = Inventory::Instance();
    {
        // The disk fails only inside this block; when it goes, reads work again.
        FaultyDisk disk;
        disk.failReads = true;
        EXPECT_FALSE(inventory.Initialize(catalogue_, file_, log_));
        inventory.Give("coin", 3);
        // Only the coins given now, as the 777 in the file cannot be seen yet.
        EXPECT_EQ(inventory.Balance("coin"), 3);
        EXPECT_FALSE(inventory.CommitPending());
    }
    // Retries come a second apart, so the wait has to be longer than that or CommitPending would
    // not try the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    int shown = 0;
    inventory.currencyBalanceChanged.Subscribe([&](const std::string&, int balance, int) { shown = balance; });
    EXPECT_TRUE(inventory.CommitPending());
    EXPECT_EQ(inventory.Balance("coin"), 780);
    // Subscribers are told the merged balance once the file opens, so a display showing 3 moves to
    // 780 without a new Give.
    EXPECT_EQ(shown, 780);
    EXPECT_EQ(StoredBalance("coin"), 780);
    EXPECT_FALSE(inventory.HasUnsavedChanges());
    EXPECT_NE(log_.str().find("can be used now"), std::string::npos) << log_.str();
    Inventory::ResetForTesting();
}

// Another program holding the file locked (a backup tool, an open sqlite3 shell) is not waited
// for, neither at the start nor by the changes and retries that follow: the frame goes on, the
// changes wait in the journal, and the file takes them once it is free.
TEST_F(InventoryTest, AFileLockedByAnotherProgramIsNeverWaitedForAndTakesTheChangesOnceFree) {
    Reopen().Give("coin", 777);
    Inventory::ResetForTesting();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE alone still admits readers in WAL mode; the exclusive locking mode shuts
    // them out too, so even opening the file for reading fails.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // No fault is set here; the disk is used for its count of sleeps.
    FaultyDisk disk;
    Inventory& inventory = Inventory::Instance();
    EXPECT_FALSE(inventory.Initialize(catalogue_, file_, log_));
    inventory.Give("coin", 3);
    // Past the retry interval, so that the next call really tries the locked file and the sleep
    // count covers a retry as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_FALSE(inventory.CommitPending());
    EXPECT_TRUE(inventory.HasWaitingChanges());
    EXPECT_EQ(disk.sleeps, 0);

    // Closing the connection rolls its transaction back and gives up the lock.
    sqlite3_close(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(inventory.CommitPending());
    EXPECT_EQ(inventory.Balance("coin"), 780);
    EXPECT_EQ(StoredBalance("coin"), 780);
    // Once the file has the changes the journal is removed, or the next start would find it again.
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".pending-inventory"));
    Inventory::ResetForTesting();
}

}  // namespace
