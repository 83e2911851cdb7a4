// SPDX-License-Identifier: MIT
#include "engine/Preferences.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

#include "engine/PendingJournal.h"
#include "engine/SqliteFile.h"

namespace engine {
namespace {

using sqlitefile::IsCorruption;

using Value = std::variant<std::string, int>;
// A change that has not reached the file yet: a value, or nullopt for a deleted key.
using Change = std::optional<Value>;

enum Kind : int { kText = 0, kInteger = 1 };

// The value column has no declared type so SQLite keeps each value's own storage class;
// `kind` says which Get* reads it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement on every way out, so no read snapshot lingers and blocks checkpoints
// of the other connection sharing the file.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* s) : s_(s) {}
    ~ResetOnExit() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* s_;
};

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs `sql` and returns the first column of its first row in `out` (empty if no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement s(raw);
    if (rc != SQLITE_OK) return rc;
    out.clear();
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        if (const unsigned char* t = sqlite3_column_text(s.get(), 0)) out = reinterpret_cast<const char*>(t);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

struct Preferences::Impl {
    enum class Outcome { Ok, Unusable, Failed };

    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::ostream* log = nullptr;
    Statement get, put, erase, eraseAll, begin, commit, rollback;
    std::chrono::milliseconds openWait{0};
    // Changes the file has not taken yet (a failed write), or every value of an in-memory store.
    // Reads look here first, so the session never sees a value go back.
    std::map<std::string, Change> pending;
    bool pendingEraseAll = false;
    bool reportedFailure = false;
    bool reportedReadFailure = false;
    int batchDepth = 0;
    // Where the pending changes wait on disk (none for an in-memory store), and what of them
    // it already holds.
    std::unique_ptr<PendingJournal> journal;
    std::map<std::string, Change> journalled;
    bool journalledEraseAll = false;
    bool reportedJournalFailure = false;
    // A file that could not be opened for writing (locked, read-only, not yet writable) is
    // tried again now and then; meanwhile `db` may read it without writing (`readOnly`).
    bool retryOpen = false;
    bool readOnly = false;
    std::filesystem::path newerSetAside;
    std::chrono::steady_clock::time_point nextOpenTry;

    ~Impl() {
        // The last chance for changes a lock kept back; the exit waits for it only briefly,
        // since what the file does not take now is in the journal for the next start.
        if (Writable()) sqlite3_busy_timeout(db, static_cast<int>(kCloseWait.count()));
        if (!Flush() && log && journal) {
            *log << "preferences: " << pending.size() << " changes "
                 << (AllJournalled() ? "wait in " + journal->file().string() + " for the next start"
                                     : std::string("are lost: neither the file nor the journal beside it takes them"))
                 << "\n";
        }
        Close();
    }

    bool Writable() const { return db && !readOnly; }

    bool AllJournalled() const {
        return (!pendingEraseAll || journalledEraseAll) &&
               std::all_of(pending.begin(), pending.end(), [&](const auto& change) {
                   auto it = journalled.find(change.first);
                   return it != journalled.end() && it->second == change.second;
               });
    }

    static nlohmann::json Entry(const std::string& key, const Change& change) {
        if (!change) return {{"erase", key}};
        if (const int* number = std::get_if<int>(&*change)) return {{"set", key}, {"int", *number}};
        return {{"set", key}, {"text", std::get<std::string>(*change)}};
    }

    bool Append(const nlohmann::json& entry) {
        if (journal->Append(entry)) return true;
        if (log && !reportedJournalFailure) {
            *log << "preferences: cannot write " << journal->file().string()
                 << "; changes the database has not taken are lost if the game ends before it takes them\n";
        }
        reportedJournalFailure = true;
        return false;
    }

    // The changes the file has not taken go to the journal, each once for each value it takes.
    void JournalPending() {
        // No file to replay into later (a folder that cannot hold one): memory it is.
        if (!journal || (!db && !retryOpen)) return;
        if (pendingEraseAll && !journalledEraseAll) {
            if (!Append({{"eraseAll", true}})) return;
            journalledEraseAll = true;
            journalled.clear();
        }
        for (const auto& [key, change] : pending) {
            auto it = journalled.find(key);
            if (it != journalled.end() && it->second == change) continue;
            if (!Append(Entry(key, change))) return;
            journalled[key] = change;
        }
    }

    // What a journal left by an earlier session holds becomes pending again, in its order.
    void Replay() {
        const std::vector<nlohmann::json> entries = journal->Entries();
        for (const nlohmann::json& entry : entries) {
            if (entry.value("eraseAll", false)) {
                pending.clear();
                pendingEraseAll = true;
            } else if (auto erase = entry.find("erase"); erase != entry.end() && erase->is_string()) {
                pending[erase->get<std::string>()] = std::nullopt;
            } else if (auto key = entry.find("set"); key != entry.end() && key->is_string()) {
                if (auto number = entry.find("int"); number != entry.end() && number->is_number_integer())
                    pending[key->get<std::string>()] = Value(number->get<int>());
                else if (auto text = entry.find("text"); text != entry.end() && text->is_string())
                    pending[key->get<std::string>()] = Value(text->get<std::string>());
            }
        }
        journalled = pending;
        journalledEraseAll = pendingEraseAll;
        if (!entries.empty() && log) {
            *log << "preferences: replaying " << entries.size() << " changes an earlier session left in "
                 << journal->file().string() << "\n";
        }
    }

    // Tries the file again, not waiting for any lock, at most once a second.
    void RetryOpen() {
        const auto now = std::chrono::steady_clock::now();
        if (!retryOpen || now < nextOpenTry) return;
        nextOpenTry = now + kRetryEvery;
        const bool wasReadOnly = readOnly;
        Close();
        std::string why;
        const Outcome outcome = TryOpen(std::chrono::milliseconds(0), why);
        if (outcome == Outcome::Failed) {
            if (wasReadOnly) OpenReadOnly();
            return;
        }
        retryOpen = false;
        if (log) {
            *log << "preferences: " << file.string()
                 << (outcome == Outcome::Ok ? " can be used now" : " is not a usable store (" + why + ")") << "\n";
        }
    }

    void Close() {
        get.reset();
        put.reset();
        erase.reset();
        eraseAll.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        readOnly = false;
    }

    Outcome Fail(int rc, std::string& why) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        Close();
        return IsCorruption(rc) ? Outcome::Unusable : Outcome::Failed;
    }

    bool Prepare(const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        into.reset(raw);
        return rc == SQLITE_OK;
    }

    Outcome TryOpen(std::chrono::milliseconds busyTimeout, std::string& why) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        if (sqlite3_db_readonly(db, "main") == 1) {
            Close();
            why = "the file is read-only";
            return Outcome::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        // The inventory library writes the same file through its own connection. Opening may
        // wait for a lock; a write during play only briefly (see Flush).
        openWait = busyTimeout;
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

        std::string text;
        // WAL lets the other connection read while we write. With WAL, synchronous=NORMAL
        // makes a commit durable against a crash or kill of the process (the log is in the
        // OS's hands once the commit returns) and never corrupts the file; only a power cut
        // can lose the latest commits. FULL would fsync on every flag toggle, costing
        // milliseconds per write on phone storage for no gain against the failures we face.
        if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return Fail(rc, why);
        if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Fail(rc, why);
        if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK) return Fail(rc, why);
        if (text != "ok") {
            // Its report runs over several lines; the log keeps one line to a problem.
            std::replace(text.begin(), text.end(), '\n', ' ');
            why = "integrity check: " + text;
            Close();
            return Outcome::Unusable;
        }
        if (!sqlitefile::MayWriteLayout(db, why)) {
            Close();
            return Outcome::Failed;
        }
        if ((rc = SetAsideForeignTable()) != SQLITE_OK) return Fail(rc, why);
        if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc, why);

        const bool prepared = Prepare("SELECT kind, value FROM preferences WHERE key = ?1", get) &&
                              Prepare("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)", put) &&
                              Prepare("DELETE FROM preferences WHERE key = ?1", erase) &&
                              Prepare("DELETE FROM preferences", eraseAll) && Prepare("BEGIN IMMEDIATE", begin) &&
                              Prepare("COMMIT", commit) && Prepare("ROLLBACK", rollback);
        if (!prepared) return Fail(sqlite3_errcode(db), why);
        sqlite3_busy_timeout(db, static_cast<int>(kWriteWait.count()));
        return Outcome::Ok;
    }

    // A file that takes no writes (read-only, in a read-only folder, a "-wal" that is no
    // file) may still read: the player's values show, and the changes wait in the journal.
    bool OpenReadOnly() {
        db = sqlitefile::OpenReadOnly(file);
        if (!db) return false;
        std::vector<sqlitefile::Column> columns;
        bool isView = false;
        std::string layout;
        const bool read = sqlitefile::ReadLayout(db, "preferences", columns, isView) == SQLITE_OK;
        for (const auto& column : columns) layout += column.name + (column.key ? "* " : " ");
        // No table yet holds no keys; a table of another layout cannot tell what they are.
        if (read && (columns.empty() || (layout == "key* kind value " && !isView &&
                                         Prepare("SELECT kind, value FROM preferences WHERE key = ?1", get)))) {
            readOnly = true;
            return true;
        }
        Close();
        return false;
    }

    // A "preferences" table of another shape (an old layout, someone else's table, a view) is
    // set aside rather than the whole file moved: the inventory's tables in the same file stay
    // usable. What reads as a key and a value in it is carried into the fresh table, at once.
    int SetAsideForeignTable() {
        std::vector<sqlitefile::Column> columns;
        bool isView = false;
        int rc = sqlitefile::ReadLayout(db, "preferences", columns, isView);
        if (rc != SQLITE_OK) return rc;
        std::string layout;
        for (const auto& column : columns) layout += column.name + (column.key ? "* " : " ");
        if (layout.empty() || (layout == "key* kind value " && !isView)) return SQLITE_OK;
        if ((rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
        long unread = 0;
        const std::map<std::string, Value> carried = ReadForeign(columns, unread);
        std::string movedTo;
        if ((rc = sqlitefile::SetAside(db, "preferences", movedTo)) == SQLITE_OK &&
            (rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) == SQLITE_OK && !movedTo.empty() &&
            unread == 0)
            rc = sqlite3_exec(db, ("DROP TABLE " + sqlitefile::Quoted(movedTo)).c_str(), nullptr, nullptr, nullptr);
        for (auto it = carried.begin(); rc == SQLITE_OK && it != carried.end(); ++it)
            rc = Insert(it->first, it->second);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
        if (log) {
            *log << "preferences: the preferences " << (isView ? "view" : "table") << " in " << file.string()
                 << " has an unexpected layout; carried " << carried.size() << " keys into a fresh one"
                 << (movedTo.empty() || unread == 0 ? std::string()
                                                    : " and kept it as " + movedTo + " for " + std::to_string(unread) +
                                                          " rows that do not read as a key and a value")
                 << "\n";
        }
        return SQLITE_OK;
    }

    // The rows of the preferences table or view of another layout that read as a key (a text)
    // and a value: the column "key" (else the first) and "value" (else another one), read as
    // its "kind" says when it has one, else as it is stored.
    std::map<std::string, Value> ReadForeign(const std::vector<sqlitefile::Column>& columns, long& unread) {
        auto named = [&](const char* wanted, const std::string& besides) -> std::string {
            for (const auto& column : columns)
                if (column.name == wanted) return column.name;
            for (const auto& column : columns)
                if (column.name != besides && column.name != "kind") return column.name;
            return {};
        };
        std::map<std::string, Value> carried;
        const std::string key = named("key", "");
        const std::string value = named("value", key);
        const bool kinded = std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.name == "kind"; });
        sqlite3_stmt* raw = nullptr;
        const std::string select = "SELECT " + sqlitefile::Quoted(key) + ", " +
                                   sqlitefile::Quoted(value.empty() ? key : value) + ", " +
                                   (kinded ? std::string("kind") : std::string("NULL")) + " FROM preferences";
        if (value.empty() || sqlite3_prepare_v2(db, select.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            unread = 1;
            return carried;
        }
        Statement s(raw);
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            const int type = sqlite3_column_type(s.get(), 1);
            const bool integer = kinded ? sqlite3_column_int(s.get(), 2) == kInteger : type == SQLITE_INTEGER;
            if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT || type == SQLITE_NULL || type == SQLITE_BLOB ||
                (integer && type != SQLITE_INTEGER)) {
                ++unread;
                continue;
            }
            const std::string k(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                                static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
            if (integer)
                carried[k] = Value(std::in_place_type<int>,
                                   static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(s.get(), 1),
                                                                              std::numeric_limits<int>::min(),
                                                                              std::numeric_limits<int>::max())));
            else
                carried[k] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)),
                                         static_cast<size_t>(sqlite3_column_bytes(s.get(), 1)));
        }
        return carried;
    }

    int Insert(const std::string& key, const Value& value) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                    &raw, nullptr);
        Statement s(raw);
        if (rc != SQLITE_OK) return rc;
        BindText(s.get(), 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(s.get(), 2, kInteger);
            sqlite3_bind_int(s.get(), 3, *number);
        } else {
            sqlite3_bind_int(s.get(), 2, kText);
            BindText(s.get(), 3, std::get<std::string>(value));
        }
        rc = sqlite3_step(s.get());
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // What the store holds for a key: a value, nothing (nullopt), or, when the file cannot be
    // read, `unreadable` set and no value.
    std::optional<Value> Lookup(const std::string& key, bool& unreadable) {
        unreadable = false;
        if (auto it = pending.find(key); it != pending.end()) return it->second;
        if (pendingEraseAll) return std::nullopt;
        // A file that is there but cannot be opened yet holds the player's values: no key of
        // it is missing, so nobody writes a default over one.
        unreadable = !db && retryOpen;
        if (!db || !get) return std::nullopt;
        sqlite3_stmt* s = get.get();
        ResetOnExit reset(s);
        BindText(s, 1, key);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) {
            unreadable = true;
            ReportReadFailure();
            return std::nullopt;
        }
        if (sqlite3_column_int(s, 0) == kInteger) {
            const std::int64_t v = sqlite3_column_int64(s, 1);
            if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            return static_cast<int>(v);
        }
        const unsigned char* text = sqlite3_column_text(s, 1);
        if (!text) return std::string();
        return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    }

    std::optional<Value> Lookup(const std::string& key) {
        bool unreadable = false;
        return Lookup(key, unreadable);
    }

    // The keys in the file (none while a DeleteAll waits to reach it).
    std::set<std::string> StoredKeys() {
        std::set<std::string> keys;
        if (pendingEraseAll || !db || !get) return keys;
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key FROM preferences", -1, &raw, nullptr);
        Statement s(raw);
        while (rc == SQLITE_OK && (rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(s.get(), 0);
            const auto bytes = static_cast<size_t>(sqlite3_column_bytes(s.get(), 0));
            if (text) keys.emplace(reinterpret_cast<const char*>(text), bytes);
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_DONE) ReportReadFailure();
        return keys;
    }

    void ReportReadFailure() {
        if (log && !reportedReadFailure) {
            *log << "preferences: cannot read " << file.string() << " (" << sqlite3_errmsg(db)
                 << "); keys that cannot be read keep their stored values and read as defaults\n";
        }
        reportedReadFailure = true;
    }

    void Record(const std::string& key, Change change) {
        pending[key] = std::move(change);
        if (batchDepth == 0) Write();
    }

    // A write made during play waits a few milliseconds at most for a lock, and not at all
    // while the file is known to refuse: the frame goes on, and CommitPending retries.
    void Write() {
        if (!Writable()) {
            JournalPending();
            return;
        }
        if (reportedFailure) sqlite3_busy_timeout(db, 0);
        Flush();
        sqlite3_busy_timeout(db, static_cast<int>(kWriteWait.count()));
    }

    static bool Step(sqlite3_stmt* s) {
        ResetOnExit reset(s);
        const int rc = sqlite3_step(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    // Writes every pending change in one transaction: whatever the order they were made in,
    // the file goes from the state before all of them to the state after all of them. On
    // failure the changes stay pending and are retried by CommitPending, and at close.
    bool Flush() {
        if (pending.empty() && !pendingEraseAll) return true;
        if (!Writable()) return false;
        bool ok = Step(begin.get());
        if (ok && pendingEraseAll) ok = Step(eraseAll.get());
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
            const auto& [key, change] = *it;
            if (!change) {
                BindText(erase.get(), 1, key);
                ok = Step(erase.get());
            } else if (const int* number = std::get_if<int>(&*change)) {
                BindText(put.get(), 1, key);
                sqlite3_bind_int(put.get(), 2, kInteger);
                sqlite3_bind_int(put.get(), 3, *number);
                ok = Step(put.get());
            } else {
                BindText(put.get(), 1, key);
                sqlite3_bind_int(put.get(), 2, kText);
                BindText(put.get(), 3, std::get<std::string>(*change));
                ok = Step(put.get());
            }
        }
        if (ok) ok = Step(commit.get());
        if (!ok) {
            const std::string error = sqlite3_errmsg(db);
            if (!sqlite3_get_autocommit(db)) Step(rollback.get());
            if (log && !reportedFailure) {
                *log << "preferences: cannot write " << file.string() << " (" << error
                     << "); keeping the changes in memory and committing them as soon as the file allows\n";
            }
            reportedFailure = true;
            JournalPending();
            return false;
        }
        pending.clear();
        pendingEraseAll = false;
        if (journal && (!journalled.empty() || journalledEraseAll || journal->HasEntries())) journal->Clear();
        journalled.clear();
        journalledEraseAll = false;
        if (log && reportedFailure) *log << "preferences: writing " << file.string() << " works again\n";
        reportedFailure = false;
        return true;
    }
};

Preferences::Preferences(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& file, std::ostream& log,
                                               std::chrono::milliseconds busyTimeout) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->log = &log;
    impl->journal = std::make_unique<PendingJournal>(std::filesystem::path(file).concat(kJournalSuffix));
    impl->Replay();
    std::filesystem::path aside;
    if (sqlitefile::FinishSalvage(file, aside)) {
        log << "preferences: finished the salvage of " << file.string()
            << " an earlier start began; the damaged file is kept as " << aside.string() << "\n";
    }
    // Looked for before this start writes the file: one written later holds the latest data.
    impl->newerSetAside = sqlitefile::SetAsideAfter(file);
    if (!impl->newerSetAside.empty()) {
        log << "preferences: " << impl->newerSetAside.string() << ", kept aside as damaged, was written after "
            << file.string() << ": the latest progress may be in it, and nothing is taken from it\n";
    }
    std::string why;
    Impl::Outcome outcome = impl->TryOpen(busyTimeout, why);
    if (outcome == Impl::Outcome::Unusable) {
        // Whatever still reads (the other tables, most rows of a damaged one) comes along:
        // one bad page must not cost the player the rest of their data.
        std::string carried;
        if (sqlitefile::Salvage(file, aside, carried)) {
            log << "preferences: " << file.string() << " is not a usable store (" << why << "); kept it as "
                << aside.string() << " and started a fresh one" << carried << "\n";
            outcome = impl->TryOpen(busyTimeout, why);
        } else {
            why += "; " + carried;
        }
    }
    if (outcome != Impl::Outcome::Ok) {
        // A link to nowhere is a file that is not there yet (a drive not mounted), not none.
        std::error_code ec;
        impl->retryOpen =
            outcome == Impl::Outcome::Failed && std::filesystem::exists(std::filesystem::symlink_status(file, ec));
        impl->nextOpenTry = std::chrono::steady_clock::now() + kRetryEvery;
        const std::string meanwhile =
            "trying again every second, with the changes kept in " + impl->journal->file().string() + " meanwhile";
        if (impl->retryOpen && impl->OpenReadOnly())
            log << "preferences: cannot write " << file.string() << " (" << why << "); its values are read, "
                << meanwhile << "\n";
        else
            log << "preferences: cannot use " << file.string() << " (" << why << "); "
                << (impl->retryOpen ? meanwhile : std::string("preferences are kept in memory for this session"))
                << "\n";
    }
    impl->Write();
    return std::unique_ptr<Preferences>(new Preferences(std::move(impl)));
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    return std::unique_ptr<Preferences>(new Preferences(std::make_unique<Impl>()));
}

void Preferences::SetString(const std::string& key, const std::string& value) { impl_->Record(key, Value(value)); }

std::string Preferences::GetString(const std::string& key) const {
    const std::optional<Value> v = impl_->Lookup(key);
    const std::string* text = v ? std::get_if<std::string>(&*v) : nullptr;
    return text ? *text : std::string();
}

// Made in place: moving a Value made from an int has GCC 12, with the sanitizers, warn that its
// string alternative may be read uninitialised.
void Preferences::SetInt(const std::string& key, int value) {
    impl_->Record(key, Change(std::in_place, std::in_place_type<int>, value));
}

int Preferences::GetInt(const std::string& key) const {
    const std::optional<Value> v = impl_->Lookup(key);
    const int* number = v ? std::get_if<int>(&*v) : nullptr;
    return number ? *number : 0;
}

bool Preferences::HoldsInt(const std::string& key) const {
    const std::optional<Value> v = impl_->Lookup(key);
    return v && std::holds_alternative<int>(*v);
}

bool Preferences::HasKey(const std::string& key) const {
    bool unreadable = false;
    return impl_->Lookup(key, unreadable).has_value() || unreadable;
}

std::vector<std::string> Preferences::Keys() const {
    std::set<std::string> keys = impl_->StoredKeys();
    for (const auto& [key, change] : impl_->pending) {
        if (change)
            keys.insert(key);
        else
            keys.erase(key);
    }
    return {keys.begin(), keys.end()};
}

void Preferences::DeleteKey(const std::string& key) { impl_->Record(key, std::nullopt); }

void Preferences::DeleteAll() {
    impl_->pending.clear();
    impl_->pendingEraseAll = true;
    if (impl_->batchDepth == 0) impl_->Write();
}

bool Preferences::CommitPending() {
    Impl& d = *impl_;
    if (!d.Writable()) d.RetryOpen();
    if (d.pending.empty() && !d.pendingEraseAll) return true;
    if (!d.Writable() || d.batchDepth > 0) return false;
    sqlite3_busy_timeout(d.db, 0);
    const bool done = d.Flush();
    sqlite3_busy_timeout(d.db, static_cast<int>(kWriteWait.count()));
    return done;
}

Preferences::Batch::Batch(Preferences& store) : store_(store) { ++store_.impl_->batchDepth; }

Preferences::Batch::~Batch() {
    if (--store_.impl_->batchDepth == 0) store_.impl_->Write();
}

bool Preferences::HasPendingChanges() const {
    return impl_->journal && (!impl_->pending.empty() || impl_->pendingEraseAll);
}

bool Preferences::IsWaitingForFile() const { return impl_->retryOpen && !impl_->db; }

bool Preferences::IsReadOnly() const { return impl_->readOnly; }

bool Preferences::IsLosingChanges() const { return impl_->journal && !impl_->AllJournalled(); }

bool Preferences::IsPersistent() const { return impl_->Writable(); }

const std::filesystem::path& Preferences::NewerSetAside() const { return impl_->newerSetAside; }

std::filesystem::path Preferences::DefaultDataDir(const std::string& folder) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / folder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / folder;
    return folder;  // no home at all: beside the working directory rather than nowhere
}

bool Preferences::EnsureDir(const std::filesystem::path& dir, std::ostream& log) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    log << "preferences: cannot create the data directory " << dir.string() << " ("
        << (ec ? ec.message() : std::string("not a directory")) << ")\n";
    return false;
}

}  // namespace engine
