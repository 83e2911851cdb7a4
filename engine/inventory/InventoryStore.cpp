// SPDX-License-Identifier: MIT
#include "engine/inventory/InventoryStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <ostream>

#include "engine/SqliteFile.h"

namespace engine {

namespace {

// A balance is a whole number from 0 to INT_MAX, stored as an integer. Anything else (a real
// such as 1e30, an integer out of range, a text such as '12abc') was not written by us: it is
// corrupt and counts as nothing, never as the nearest number of free goods.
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

int Clamp(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

struct Table {
    const char* name;
    const char* layout;  // column:type, '*' after a primary-key column
    const char* create;
};

const Table kTables[] = {
    {"inventory_balance", "item_id:TEXT* balance:INTEGER ",
     "CREATE TABLE IF NOT EXISTS inventory_balance(item_id TEXT PRIMARY KEY, balance INTEGER NOT NULL)"},
    {"inventory_equipped", "item_id:TEXT* ", "CREATE TABLE IF NOT EXISTS inventory_equipped(item_id TEXT PRIMARY KEY)"},
    {"inventory_journal", "id:INTEGER* applied:INTEGER ",
     "CREATE TABLE IF NOT EXISTS inventory_journal(id INTEGER PRIMARY KEY, applied INTEGER NOT NULL)"},
};

}  // namespace

InventoryStore::~InventoryStore() { Close(); }

bool InventoryStore::Open(const std::filesystem::path& file, std::ostream& log, Contents& contents,
                          std::chrono::milliseconds wait) {
    Close();
    contents = {};
    // A write-protected file opens read-only: refuse it now rather than drop every later
    // change. journal_mode is the first statement that reads the file, so one that isn't a
    // database fails there, before anything is written. With the write-ahead log,
    // synchronous=NORMAL keeps every commit through a crash or kill of the process and never
    // corrupts the file; only a power cut can lose the latest ones, and no commit waits for
    // the disk to sync (milliseconds on phone storage, in the middle of a frame).
    bool ok = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok && sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        lastError_ = "the file is read-only";
        return false;
    }
    std::string layout;
    ok = ok && sqlite3_extended_result_codes(db_, 1) == SQLITE_OK &&
         sqlite3_busy_timeout(db_, static_cast<int>(wait.count())) == SQLITE_OK && Exec("PRAGMA journal_mode=WAL") &&
         Exec("PRAGMA synchronous=NORMAL") &&
         // Tables set aside and their rows carried into fresh ones all at once, or not at all.
         Exec("BEGIN IMMEDIATE") && sqlitefile::MayWriteLayout(db_, layout) && SetAsideUnusable(file, log) &&
         Exec("COMMIT");
    ok = ok && Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) && Prepare("ROLLBACK", &rollback_) &&
         Prepare("SELECT balance FROM inventory_balance WHERE item_id = ?1", &getBalance_) &&
         Prepare(
             "INSERT INTO inventory_balance(item_id, balance) VALUES(?1, ?2) "
             "ON CONFLICT(item_id) DO UPDATE SET balance = excluded.balance",
             &setBalance_) &&
         Prepare("INSERT OR IGNORE INTO inventory_equipped(item_id) VALUES(?1)", &equip_) &&
         Prepare("DELETE FROM inventory_equipped WHERE item_id = ?1", &unequip_) &&
         Prepare("SELECT applied FROM inventory_journal WHERE id = 1", &getApplied_) &&
         Prepare("INSERT OR REPLACE INTO inventory_journal(id, applied) VALUES(1, ?1)", &setApplied_) &&
         Read(contents, log);
    if (!ok) {
        lastError_ = !layout.empty() ? layout : db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        contents = {};
    }
    return ok;
}

bool InventoryStore::ReadWithoutWriting(const std::filesystem::path& file, std::ostream& log, Contents& contents) {
    Close();
    contents = {};
    db_ = sqlitefile::OpenReadOnly(file);
    if (!db_) return false;
    // Tables of our layout read. In place of a missing one, or one of another layout, an empty
    // one of this connection's own (it hides the file's): nothing we can read there.
    bool ok = true;
    for (const Table& table : kTables) {
        std::vector<sqlitefile::Column> columns;
        bool isView = false;
        std::string layout;
        ok = ok && sqlitefile::ReadLayout(db_, table.name, columns, isView) == SQLITE_OK;
        for (const auto& column : columns) layout += column.name + ":" + column.type + (column.key ? "* " : " ");
        if (ok && (layout != table.layout || isView)) {
            std::string create = table.create;
            create.replace(0, std::string("CREATE TABLE IF NOT EXISTS").size(), "CREATE TEMP TABLE");
            ok = Exec(create.c_str());
        }
    }
    ok = ok && Prepare("SELECT applied FROM inventory_journal WHERE id = 1", &getApplied_) && Read(contents, log);
    Close();
    if (!ok) contents = {};
    return ok;
}

// What a table or view of another layout in the place of ours holds that reads as ours: an
// item and a whole number from 0 to INT_MAX for a balance, an item for an equipped good. The
// larger of two balances of one item stands.
void InventoryStore::ReadForeign(const std::string& table, const std::vector<sqlitefile::Column>& columns,
                                 Contents& carried, long& unread) {
    auto named = [&](const char* wanted, const std::string& besides) -> std::string {
        for (const auto& column : columns)
            if (column.name == wanted) return column.name;
        for (const auto& column : columns)
            if (column.name != besides) return column.name;
        return {};
    };
    const bool balances = table == "inventory_balance";
    const std::string id = named("item_id", "");
    const std::string amount = balances ? named("balance", id) : std::string();
    if (id.empty() || (balances && amount.empty())) {
        unread = 1;  // nothing in it reads as ours
        return;
    }
    const std::string select = "SELECT " + sqlitefile::Quoted(id) +
                               (balances ? ", " + sqlitefile::Quoted(amount) : "") + " FROM " +
                               sqlitefile::Quoted(table);
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare(select.c_str(), &stmt)) {
        unread = 1;
        return;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* item = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const long long balance = balances ? sqlitefile::WholeNumber(stmt, 1) : 0;
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || !*item || balance < 0) {
            ++unread;
        } else if (balances) {
            int& kept = carried.balances[item];
            kept = std::max(kept, static_cast<int>(balance));
        } else {
            carried.equipped.insert(item);
        }
    }
    sqlite3_finalize(stmt);
}

// Tables of another layout (a missing column, no primary key, a TEXT balance, a view in a
// table's place) would fail every write or read nothing: what they hold that reads as ours is
// carried into fresh tables; a table with rows that do not is kept in the file under another
// name, a view (which holds nothing) dropped. Runs inside a transaction.
bool InventoryStore::SetAsideUnusable(const std::filesystem::path& file, std::ostream& log) {
    std::string moved;
    Contents carried;
    std::vector<std::string> emptied;  // set aside with every row carried over
    for (const Table& table : kTables) {
        std::vector<sqlitefile::Column> columns;
        bool isView = false;
        if (sqlitefile::ReadLayout(db_, table.name, columns, isView) != SQLITE_OK) return false;
        std::string layout;
        for (const auto& column : columns) layout += column.name + ":" + column.type + (column.key ? "* " : " ");
        if (columns.empty() || (layout == table.layout && !isView)) continue;
        long unread = 0;
        // The journal's mark means nothing in another layout: it stays aside.
        if (std::string(table.name) == "inventory_journal")
            unread = 1;
        else
            ReadForeign(table.name, columns, carried, unread);
        std::string movedTo;
        if (sqlitefile::SetAside(db_, table.name, movedTo) != SQLITE_OK) return false;
        if (!movedTo.empty() && unread == 0) emptied.push_back(movedTo);
        moved += std::string(moved.empty() ? "" : "; ") + table.name +
                 (isView        ? " (a view, dropped)"
                  : unread == 0 ? " (every row carried over)"
                                : " (renamed to " + movedTo + ", " + std::to_string(unread) + " rows unread)");
    }
    for (const Table& table : kTables)
        if (!Exec(table.create)) return false;
    for (const std::string& table : emptied)
        if (!Exec(("DROP TABLE " + sqlitefile::Quoted(table)).c_str())) return false;
    sqlite3_stmt* put = nullptr;
    bool ok = Prepare(
        "INSERT INTO inventory_balance(item_id, balance) VALUES(?1, ?2) "
        "ON CONFLICT(item_id) DO UPDATE SET balance = max(balance, excluded.balance)",
        &put);
    for (auto it = carried.balances.begin(); ok && it != carried.balances.end(); ++it) {
        sqlite3_bind_text(put, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, it->second);
        ok = Step(put);
    }
    sqlite3_finalize(put);
    ok = ok && Prepare("INSERT OR IGNORE INTO inventory_equipped(item_id) VALUES(?1)", &put);
    for (auto it = carried.equipped.begin(); ok && it != carried.equipped.end(); ++it) {
        sqlite3_bind_text(put, 1, it->c_str(), -1, SQLITE_TRANSIENT);
        ok = Step(put);
    }
    sqlite3_finalize(put);
    if (ok && !moved.empty()) {
        log << "inventory: tables of an unexpected layout in " << file.string() << ": " << moved
            << "; what reads as balances and equipped goods is in fresh ones\n";
    }
    return ok;
}

bool InventoryStore::Read(Contents& contents, std::ostream& log) {
    contents = {};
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
    contents.applied = Applied();
    return rc == SQLITE_DONE;
}

bool InventoryStore::Apply(const std::vector<Change>& changes, std::chrono::milliseconds wait,
                           std::map<std::string, int>& stored, const std::function<void()>& betweenWrites) {
    stored.clear();
    if (!db_) return false;
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    writesSoFar_ = 0;
    bool ok = Step(begin_);
    const std::uint64_t applied = ok ? Applied() : 0;
    std::uint64_t highest = applied;
    for (std::size_t i = 0; ok && i < changes.size(); ++i) {
        if (changes[i].seq != 0 && changes[i].seq <= applied) continue;  // the file has it already
        highest = std::max(highest, changes[i].seq);
        ok = Run(changes[i], stored, betweenWrites);
    }
    if (ok && highest > applied) {
        sqlite3_bind_int64(setApplied_, 1, static_cast<sqlite3_int64>(highest));
        ok = Step(setApplied_);
    }
    ok = ok && Step(commit_);
    if (ok) return true;
    lastError_ = sqlite3_errmsg(db_);
    // Some errors roll the transaction back by themselves.
    if (!sqlite3_get_autocommit(db_)) Step(rollback_);
    stored.clear();
    return false;
}

std::string InventoryStore::LastError() const { return lastError_.empty() ? "no file" : lastError_; }

std::uint64_t InventoryStore::Applied() {
    if (!db_) return 0;
    const int rc = sqlite3_step(getApplied_);
    const std::uint64_t applied =
        rc == SQLITE_ROW ? static_cast<std::uint64_t>(sqlite3_column_int64(getApplied_, 0)) : 0;
    sqlite3_reset(getApplied_);
    return applied;
}

bool InventoryStore::Run(const Change& change, std::map<std::string, int>& stored,
                         const std::function<void()>& between) {
    auto write = [&](sqlite3_stmt* stmt, const std::string& id, const int* balance) {
        if (writesSoFar_++ > 0 && between) between();
        sqlite3_bind_text(stmt, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
        if (balance) sqlite3_bind_int(stmt, 2, *balance);
        if (!Step(stmt)) return false;
        if (balance) stored[id] = *balance;
        return true;
    };
    switch (change.kind) {
        case Change::Kind::Add: {
            int balance = 0;
            if (!ReadBalance(change.itemId, balance)) return false;
            const int after = Clamp(static_cast<long long>(balance) + change.amount);
            return write(setBalance_, change.itemId, &after);
        }
        case Change::Kind::Buy: {
            int funds = 0;
            int owned = 0;
            if (!ReadBalance(change.currencyId, funds) || !ReadBalance(change.itemId, owned)) return false;
            stored[change.currencyId] = funds;
            stored[change.itemId] = owned;
            if (funds < change.amount || owned == INT_MAX) return true;  // the file cannot pay: skipped
            const int paid = funds - change.amount;
            const int more = owned + 1;
            return write(setBalance_, change.currencyId, &paid) && write(setBalance_, change.itemId, &more);
        }
        case Change::Kind::Equip:
            for (const std::string& id : change.unequip)
                if (!write(unequip_, id, nullptr)) return false;
            return write(equip_, change.itemId, nullptr);
        case Change::Kind::UnEquip: return write(unequip_, change.itemId, nullptr);
    }
    return false;
}

bool InventoryStore::ReadBalance(const std::string& itemId, int& balance) {
    sqlite3_bind_text(getBalance_, 1, itemId.c_str(), static_cast<int>(itemId.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(getBalance_);
    balance = rc == SQLITE_ROW ? BalanceIn(getBalance_, 0).value_or(0) : 0;
    sqlite3_reset(getBalance_);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool InventoryStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool InventoryStore::Prepare(const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
}

bool InventoryStore::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void InventoryStore::Close() {
    for (sqlite3_stmt** stmt :
         {&begin_, &commit_, &rollback_, &getBalance_, &setBalance_, &equip_, &unequip_, &getApplied_, &setApplied_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
