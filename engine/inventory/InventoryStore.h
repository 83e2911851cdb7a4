#pragma once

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

// The inventory's tables inside the game's SQLite file. Used by Inventory only;
// Inventory keeps the live values in memory and hands writes here in batches.
class InventoryStore {
public:
    struct Write {
        enum class Kind { SetBalance, Equip, UnEquip };
        Kind kind;
        std::string itemId;
        int balance = 0;  // for SetBalance
    };

    InventoryStore() = default;
    InventoryStore(const InventoryStore&) = delete;
    InventoryStore& operator=(const InventoryStore&) = delete;
    ~InventoryStore();

    struct Contents {
        std::map<std::string, int> balances;
        std::set<std::string> equipped;
    };

    // Opens (creating if needed) the tables in `file` and reads what they hold
    // into `contents`. On failure writes one line to `log`, leaves the file as
    // it was and stays closed; the caller then runs without persistence.
    bool Open(const std::filesystem::path& file, std::ostream& log, Contents& contents);
    bool IsOpen() const { return db_ != nullptr; }

    // Applies all writes in one transaction: all of them land or none does.
    // `betweenWrites` runs after each write but the last (a test hook to die
    // inside the transaction). A closed store accepts everything.
    bool Apply(const std::vector<Write>& writes, const std::function<void()>& betweenWrites,
               std::ostream& log);

private:
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* stmt);
    bool Run(const Write& write);
    bool Prepare(const char* sql, sqlite3_stmt** stmt);
    bool Load(Contents& contents, std::ostream& log);
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* setBalance_ = nullptr;
    sqlite3_stmt* equip_ = nullptr;
    sqlite3_stmt* unequip_ = nullptr;
};

}  // namespace engine
