#include "engine/inventory/InventoryStore.h"

#include <sqlite3.h>

#include <climits>
#include <optional>
#include <ostream>

namespace engine {

namespace {

// The preferences store writes to the same file from its own connection; its
// transactions are short, so waiting a little beats failing a purchase.
constexpr int kBusyTimeoutMs = 2000;

// A balance is a whole number from 0 to INT_MAX, stored as an integer. Anything else (a real
// such as 1e30, an integer out of range, a text such as '12abc') was not written by us: it is
// corrupt and counts as nothing, never as the nearest number of free crystals.
std::optional<int> BalanceIn(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(stmt, column);
    if (value < 0 || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string Shown(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_BLOB) return "a blob";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? "'" + std::string(text).substr(0, 40) + "'" : "NULL";
}

}  // namespace

InventoryStore::~InventoryStore() { Close(); }

bool InventoryStore::Open(const std::filesystem::path& file, std::ostream& log,
                          Contents& contents) {
    Close();
    contents = {};
    // A write-protected file opens read-only: refuse it now rather than drop
    // every later change. journal_mode is the first statement that reads the
    // file, so one that isn't a database fails there, before anything is written.
    const bool ok =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK &&
        sqlite3_db_readonly(db_, "main") == 0 &&
        sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK &&
        Exec("PRAGMA journal_mode=WAL") &&
        Exec("CREATE TABLE IF NOT EXISTS inventory_balance("
             "item_id TEXT PRIMARY KEY, balance INTEGER NOT NULL)") &&
        Exec("CREATE TABLE IF NOT EXISTS inventory_equipped(item_id TEXT PRIMARY KEY)") &&
        Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) &&
        Prepare("ROLLBACK", &rollback_) &&
        Prepare("INSERT INTO inventory_balance(item_id, balance) VALUES(?1, ?2) "
                "ON CONFLICT(item_id) DO UPDATE SET balance = excluded.balance",
                &setBalance_) &&
        Prepare("INSERT OR IGNORE INTO inventory_equipped(item_id) VALUES(?1)", &equip_) &&
        Prepare("DELETE FROM inventory_equipped WHERE item_id = ?1", &unequip_) &&
        Load(contents, log);
    if (!ok) {
        log << "inventory: cannot use " << file.string() << " ("
            << (db_ ? sqlite3_errmsg(db_) : "out of memory")
            << "); balances are kept in memory for this run\n";
        Close();
        contents = {};
    }
    return ok;
}

bool InventoryStore::Apply(const std::vector<Write>& writes,
                           const std::function<void()>& betweenWrites, std::ostream& log) {
    if (!db_) return true;
    bool ok = Step(begin_);
    for (std::size_t i = 0; ok && i < writes.size(); ++i) {
        ok = Run(writes[i]);
        if (ok && betweenWrites && i + 1 < writes.size()) betweenWrites();
    }
    ok = ok && Step(commit_);
    if (!ok) {
        log << "inventory: write failed (" << sqlite3_errmsg(db_) << "); change dropped\n";
        // Some errors roll the transaction back by themselves.
        if (!sqlite3_get_autocommit(db_)) Step(rollback_);
    }
    return ok;
}

bool InventoryStore::Run(const Write& write) {
    sqlite3_stmt* stmt = write.kind == Write::Kind::SetBalance ? setBalance_
                         : write.kind == Write::Kind::Equip    ? equip_
                                                               : unequip_;
    sqlite3_bind_text(stmt, 1, write.itemId.c_str(), static_cast<int>(write.itemId.size()),
                      SQLITE_TRANSIENT);
    if (write.kind == Write::Kind::SetBalance) sqlite3_bind_int(stmt, 2, write.balance);
    return Step(stmt);
}

bool InventoryStore::Load(Contents& contents, std::ostream& log) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("SELECT item_id, balance FROM inventory_balance", &stmt)) return false;
    int rc;
    std::string corrupt;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!id) continue;
        const std::optional<int> balance = BalanceIn(stmt, 1);
        if (!balance) corrupt += std::string(corrupt.empty() ? "" : ", ") + id + " = " + Shown(stmt, 1);
        contents.balances[id] = balance.value_or(0);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    if (!corrupt.empty()) {
        log << "inventory: stored balances that are not whole numbers from 0 to " << INT_MAX
            << " are corrupt and read as 0: " << corrupt << "\n";
    }

    if (!Prepare("SELECT item_id FROM inventory_equipped", &stmt)) return false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (id) contents.equipped.insert(id);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool InventoryStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool InventoryStore::Prepare(const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
}

bool InventoryStore::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void InventoryStore::Close() {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &setBalance_, &equip_, &unequip_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
