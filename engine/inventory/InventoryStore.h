// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
namespace sqlitefile {
struct Column;
}

// The inventory's tables inside the game's SQLite file. Used by Inventory only;
// Inventory keeps the live values in memory and hands changes here in batches.
class InventoryStore {
public:
    // One change as the player made it. Each is applied to the balances the file holds at
    // that moment, read inside the transaction, so a change never overwrites another
    // writer's with a value computed from an old copy.
    struct Change {
        enum class Kind { Add, Buy, Equip, UnEquip };
        Kind kind = Kind::Add;
        std::string itemId;
        int amount = 0;                    // Add: the change (negative takes); Buy: the price
        std::string currencyId;            // Buy: what pays
        std::vector<std::string> unequip;  // Equip: the goods that go
        // Journalled changes carry a number that grows with every change ever made; the file
        // keeps the highest it took, so a journal replayed twice changes nothing the second time.
        std::uint64_t seq = 0;
    };

    InventoryStore() = default;
    InventoryStore(const InventoryStore&) = delete;
    InventoryStore& operator=(const InventoryStore&) = delete;
    ~InventoryStore();

    struct Contents {
        std::map<std::string, int> balances;
        std::set<std::string> equipped;
        std::uint64_t applied = 0;  // the highest journalled change the file holds
    };

    // Opens (creating if needed) the tables in `file` and reads what they hold into
    // `contents`. A table or view of another layout in the way is set aside (renamed, or a
    // view dropped) with one line on `log` and a fresh table takes its place. On failure
    // writes one line to `log` and stays closed; the caller then runs without persistence.
    // `wait` is how long opening waits for another program's lock.
    bool Open(const std::filesystem::path& file, std::ostream& log, Contents& contents, std::chrono::milliseconds wait);
    bool IsOpen() const { return db_ != nullptr; }
    // Reads what a file that takes no writes holds (a read-only file or folder, a "-wal" that
    // is no file), without keeping it open. False when it does not read either.
    bool ReadWithoutWriting(const std::filesystem::path& file, std::ostream& log, Contents& contents);
    // Reads what the tables hold now (false, `contents` cleared, on a read error).
    bool Read(Contents& contents, std::ostream& log);

    // Applies the changes in order in one transaction: all of them land or none does. A buy
    // the stored balance cannot pay is skipped. `stored` gets the balance the file holds
    // afterwards for every item the changes touched. `betweenWrites` runs after each write
    // but the last (a test hook to die inside the transaction). `wait` is how long a lock
    // held elsewhere is waited for.
    bool Apply(const std::vector<Change>& changes, std::chrono::milliseconds wait, std::map<std::string, int>& stored,
               const std::function<void()>& betweenWrites);
    // Why the last Apply failed.
    std::string LastError() const;

private:
    // The highest journalled change the file holds (0 for none, or when closed).
    std::uint64_t Applied();
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* stmt);
    bool Prepare(const char* sql, sqlite3_stmt** stmt);
    bool SetAsideUnusable(const std::filesystem::path& file, std::ostream& log);
    void ReadForeign(const std::string& table, const std::vector<sqlitefile::Column>& columns, Contents& carried,
                     long& unread);
    bool ReadBalance(const std::string& itemId, int& balance);
    bool Run(const Change& change, std::map<std::string, int>& stored, const std::function<void()>& between);
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* getBalance_ = nullptr;
    sqlite3_stmt* setBalance_ = nullptr;
    sqlite3_stmt* equip_ = nullptr;
    sqlite3_stmt* unequip_ = nullptr;
    sqlite3_stmt* getApplied_ = nullptr;
    sqlite3_stmt* setApplied_ = nullptr;
    int writesSoFar_ = 0;
    std::string lastError_;
};

}  // namespace engine
