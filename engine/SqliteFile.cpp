// SPDX-License-Identifier: MIT
#include "engine/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "engine/SyncToDisk.h"
#include "engine/UtcTime.h"

namespace engine::sqlitefile {

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

namespace {

// The path as a "file:" address: every byte but the unreserved ones and '/' percent-encoded.
std::string FileUri(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

}  // namespace

bool MayWriteLayout(sqlite3* db, std::string& why) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) {
        why = sqlite3_errmsg(db);
        return false;
    }
    if (version > kLayoutVersion || version < 0) {
        why = "written by a newer version (layout " + std::to_string(version) + "; this one knows layout " +
              std::to_string(kLayoutVersion) + "), so it is kept as it is";
        return false;
    }
    if (version == kLayoutVersion) return true;
    const std::string mark = "PRAGMA user_version = " + std::to_string(kLayoutVersion);
    if (sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    return false;
}

sqlite3* OpenReadOnly(const std::filesystem::path& file) {
    // "immutable" reads the file without the locks and shared memory a reader otherwise
    // needs beside it; the folder lock keeps other games from writing it meanwhile.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = FileUri(file) + query;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            return db;
        }
        sqlite3_close(db);
    }
    return nullptr;
}

namespace {

std::string Text(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    // A NULL column gives a null pointer and becomes an empty string. The text is copied because
    // SQLite's buffer lasts only until the statement steps again or is finalized.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The first row's first column of `sql` with `name` bound to ?1, empty when there is no row.
int QueryOne(sqlite3* db, const char* sql, const std::string& name, std::string& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so name must outlive
        // the statement, which is finalized before returning.
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        rc = sqlite3_step(s);
        out = rc == SQLITE_ROW ? Text(s, 0) : "";
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(s);
    return rc;
}

}  // namespace

std::string Quoted(const std::string& name) {
    std::string out = "\"";
    // A quote inside an identifier is doubled, so a"b becomes "a""b". These names come from the
    // damaged file and may contain anything.
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

long long WholeNumber(sqlite3_stmt* statement, int column) {
    constexpr long long kMost = 2147483647;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            return value >= 0 && value <= kMost ? value : -1;
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            return value >= 0 && value <= kMost && value == std::floor(value) ? static_cast<long long>(value) : -1;
        }
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const char* end = text + sqlite3_column_bytes(statement, column);
            long long value = -1;
            const auto [stop, error] = std::from_chars(text, end, value);
            return error == std::errc() && stop == end && text != end && value >= 0 && value <= kMost ? value : -1;
        }
        default: return -1;
    }
}

int ReadLayout(sqlite3* db, const std::string& name, std::vector<Column>& columns, bool& isView) {
    columns.clear();
    std::string type;
    int rc = QueryOne(db, "SELECT type FROM sqlite_master WHERE name = ?1", name, type);
    if (rc != SQLITE_OK) return rc;
    isView = type == "view";
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            columns.push_back({Text(s, 0), Text(s, 1), sqlite3_column_int(s, 2) != 0});
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
}

int SetAside(sqlite3* db, const std::string& name, std::string& movedTo) {
    movedTo.clear();
    std::vector<Column> columns;
    bool isView = false;
    int rc = ReadLayout(db, name, columns, isView);
    if (rc != SQLITE_OK) return rc;
    // Only names we chose go into the statements, quoted; nothing read from the file does.
    if (isView) return sqlite3_exec(db, ("DROP VIEW \"" + name + "\"").c_str(), nullptr, nullptr, nullptr);

    const std::string base = name + "_unusable_" + UtcNow(Iso8601::Basic);
    std::string candidate = base;
    std::string found;
    for (int n = 1; n < 1000; ++n) {
        if ((rc = QueryOne(db, "SELECT name FROM sqlite_master WHERE name = ?1", candidate, found)) != SQLITE_OK)
            return rc;
        if (found.empty()) break;
        candidate = base + "_" + std::to_string(n);
    }
    rc = sqlite3_exec(db, ("ALTER TABLE \"" + name + "\" RENAME TO \"" + candidate + "\"").c_str(), nullptr, nullptr,
                      nullptr);
    if (rc == SQLITE_OK) movedTo = candidate;
    return rc;
}

namespace {

struct SchemaEntry {
    std::string type, name, sql;
};

struct RowCopy {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    long rows = 0;
    int tables = 0;
    std::vector<std::string> lost;

    ~RowCopy() {
        sqlite3_close(from);
        sqlite3_close(to);
    }

    bool ReadSchema(std::vector<SchemaEntry>& schema) {
        sqlite3_stmt* s = nullptr;
        // Entries without SQL are the indexes SQLite makes itself for UNIQUE and PRIMARY KEY
        // constraints; they come back with their tables.
        int rc = sqlite3_prepare_v2(from, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL", -1, &s,
                                    nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) schema.push_back({Text(s, 0), Text(s, 1), Text(s, 2)});
        sqlite3_finalize(s);
        if (rc == SQLITE_DONE) return true;
        lost.push_back(std::string("the list of tables (") + sqlite3_errmsg(from) + ")");
        return false;
    }

    // Copies the rows of one table, without any index (a damaged index must not hide rows the
    // table still holds). A bad page stops a scan in stored order; the rows past it are found
    // by rowid or, for a table without rowids, read from its end backwards.
    void CopyRows(const std::string& table) {
        Copy copy;
        copy.table = table;
        const std::string source = Quoted(table) + (table == "sqlite_sequence" ? "" : " NOT INDEXED");
        if (!copy.Prepare(from, to, "SELECT rowid, * FROM " + source + " WHERE rowid >= ?1 ORDER BY rowid", 1))
            CopyWithoutRowid(copy);
        else
            CopyByRowid(copy);
        if (!copy.error.empty())
            lost.push_back(table + " after " + std::to_string(copy.beforeError) + " rows (" + copy.error + ")" +
                           (copy.rows > copy.beforeError
                                ? ", then " + std::to_string(copy.rows - copy.beforeError) + " rows past the bad pages"
                                : ""));
        rows += copy.rows;
        ++tables;
    }

    struct Copy {
        std::string table;
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        int first = 0;  // the read's first column that is the table's
        long rows = 0;
        long beforeError = 0;
        std::string error;
        bool writeFailed = false;

        ~Copy() {
            sqlite3_finalize(read);
            sqlite3_finalize(write);
        }
        bool Prepare(sqlite3* from, sqlite3* to, const std::string& select, int skip) {
            sqlite3_finalize(read);
            read = nullptr;
            first = skip;
            if (sqlite3_prepare_v2(from, select.c_str(), -1, &read, nullptr) != SQLITE_OK) return false;
            if (write) return true;
            std::string insert = "INSERT OR IGNORE INTO " + Quoted(table) + " VALUES(";
            for (int i = first; i < sqlite3_column_count(read); ++i) insert += i > first ? ",?" : "?";
            if (sqlite3_prepare_v2(to, (insert + ")").c_str(), -1, &write, nullptr) == SQLITE_OK) return true;
            Fail(sqlite3_errmsg(to));
            writeFailed = true;
            return true;
        }
        void Fail(const std::string& why) {
            if (!error.empty()) return;
            error = why;
            beforeError = rows;
        }
        // Steps the read once and copies the row it gives. False at the end or on an error.
        bool Next(int& rc) {
            if (writeFailed || (rc = sqlite3_step(read)) != SQLITE_ROW) return false;
            for (int i = first; i < sqlite3_column_count(read); ++i)
                sqlite3_bind_value(write, i - first + 1, sqlite3_column_value(read, i));
            const int written = sqlite3_step(write);
            sqlite3_reset(write);
            if (written != SQLITE_DONE) {
                Fail(sqlite3_errmsg(sqlite3_db_handle(write)));
                writeFailed = true;
                return false;
            }
            rows += sqlite3_changes(sqlite3_db_handle(write));
            return true;
        }
    };

    // Whether a read of the rows from `rowid` on gets past its first step.
    static bool ReadsFrom(Copy& copy, sqlite3_int64 rowid) {
        sqlite3_bind_int64(copy.read, 1, rowid);
        const int rc = sqlite3_step(copy.read);
        sqlite3_reset(copy.read);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // Rowids span the whole signed range, so the gaps between them are counted unsigned: the
    // distance from the first rowid to the last does not fit in a signed one.
    static std::uint64_t Distance(sqlite3_int64 from, sqlite3_int64 to) {
        return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    }
    // The rowid `by` past `from`, or the last rowid where that would run past it.
    static sqlite3_int64 Beyond(sqlite3_int64 from, std::uint64_t by) {
        constexpr sqlite3_int64 kLast = std::numeric_limits<sqlite3_int64>::max();
        if (by >= Distance(from, kLast)) return kLast;
        return static_cast<sqlite3_int64>(static_cast<std::uint64_t>(from) + by);
    }

    // In rowid order; past a bad page, the first rowid from which the rows read again is found
    // by doubling the step until a read gets past it, then halving back towards the page.
    void CopyByRowid(Copy& copy) {
        constexpr sqlite3_int64 kLast = std::numeric_limits<sqlite3_int64>::max();
        sqlite3_int64 next = std::numeric_limits<sqlite3_int64>::min();
        for (;;) {
            sqlite3_bind_int64(copy.read, 1, next);
            int rc = SQLITE_DONE;
            while (copy.Next(rc)) {
                const sqlite3_int64 rowid = sqlite3_column_int64(copy.read, 0);
                if (rowid == kLast) {
                    rc = SQLITE_DONE;
                    break;
                }
                next = rowid + 1;
            }
            sqlite3_reset(copy.read);
            if (rc == SQLITE_DONE || copy.writeFailed) return;
            copy.Fail(sqlite3_errmsg(from));
            sqlite3_int64 bad = next;
            sqlite3_int64 good = next;
            for (std::uint64_t step = 1;; step *= 2) {
                good = Beyond(bad, step);
                if (ReadsFrom(copy, good)) break;
                if (good == kLast) return;
                bad = good;
            }
            while (Distance(bad, good) > 1) {
                const sqlite3_int64 middle = Beyond(bad, Distance(bad, good) / 2);
                (ReadsFrom(copy, middle) ? good : bad) = middle;
            }
            next = good;
        }
    }

    // In stored order up to a bad page, then from the end backwards until the two meet.
    void CopyWithoutRowid(Copy& copy) {
        if (!copy.Prepare(from, to, "SELECT * FROM " + Quoted(copy.table), 0)) {
            copy.Fail(sqlite3_errmsg(from));
            return;
        }
        int rc = SQLITE_DONE;
        while (copy.Next(rc)) {}
        if (rc == SQLITE_DONE || copy.writeFailed) return;
        copy.Fail(sqlite3_errmsg(from));
        std::vector<Column> columns;
        bool isView = false;
        std::string order;
        if (ReadLayout(from, copy.table, columns, isView) != SQLITE_OK) return;
        for (const Column& column : columns)
            if (column.key) order += (order.empty() ? "" : ", ") + Quoted(column.name) + " DESC";
        if (order.empty() || !copy.Prepare(from, to, "SELECT * FROM " + Quoted(copy.table) + " ORDER BY " + order, 0))
            return;
        const long before = copy.rows;
        for (long seen = 0; copy.Next(rc); ++seen)
            if (copy.rows - before <= seen) break;  // a row the first pass copied: the two met
    }

    void Run(const std::vector<SchemaEntry>& schema) {
        // Tables first and filled, then what is built on them.
        for (const char* type : {"table", "index", "view", "trigger"}) {
            for (const SchemaEntry& entry : schema) {
                if (entry.type != type || entry.name.starts_with("sqlite_")) continue;
                if (sqlite3_exec(to, entry.sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                    lost.push_back(entry.type + " " + entry.name + " (" + sqlite3_errmsg(to) + ")");
                    continue;
                }
                if (entry.type == "table") CopyRows(entry.name);
            }
            // AUTOINCREMENT counters, once the tables that made them exist again.
            if (std::string(type) == "table" && std::any_of(schema.begin(), schema.end(), [](const SchemaEntry& e) {
                    return e.name == "sqlite_sequence";
                }))
                CopyRows("sqlite_sequence");
        }
    }
};

}  // namespace

std::string CarryOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    RowCopy salvage;
    // Read-only, so the damaged file stays as it was for whoever wants to look at it.
    if (sqlite3_open_v2(from.c_str(), &salvage.from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(to.c_str(), &salvage.to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return "; nothing could be carried over";
    }
    std::vector<SchemaEntry> schema;
    if (salvage.ReadSchema(schema)) {
        sqlite3_exec(salvage.to, "BEGIN", nullptr, nullptr, nullptr);
        salvage.Run(schema);
        sqlite3_exec(salvage.to, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The copy keeps the layout's version, so a newer layout is not taken for this one.
    std::string version;
    if (QueryOne(salvage.from, "PRAGMA user_version", "", version) == SQLITE_OK && !version.empty() && version != "0")
        sqlite3_exec(salvage.to, ("PRAGMA user_version = " + std::to_string(std::stoll(version))).c_str(), nullptr,
                     nullptr, nullptr);
    std::string report =
        "; carried over " + std::to_string(salvage.rows) + " rows of " + std::to_string(salvage.tables) + " tables";
    for (std::size_t i = 0; i < salvage.lost.size(); ++i) report += (i ? ", " : "; could not read: ") + salvage.lost[i];
    return report;
}

}  // namespace engine::sqlitefile

namespace engine::sqlitefile {

namespace {

const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

std::filesystem::path With(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file).concat(suffix);
}

// A database's journal or shared-memory file, by its name.
bool IsSideFile(const std::string& name) {
    return std::any_of(std::begin(kSideFiles), std::end(kSideFiles),
                       [&](const char* suffix) { return name.ends_with(suffix); });
}

// A name "<file>.corrupt-..." that is already the damaged file (a swap a kill stopped after
// keeping it), or none.
std::filesystem::path KeptAlready(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || IsSideFile(name)) continue;
        std::error_code same;
        if (fs::equivalent(entry.path(), file, same)) return entry.path();
    }
    return {};
}

// Another name for the same file, or a copy where the file system has no links.
bool Keep(const std::filesystem::path& file, const std::filesystem::path& as) {
    std::error_code ec;
    std::filesystem::create_hard_link(file, as, ec);
    if (ec) std::filesystem::copy_file(file, as, ec);
    return !ec;
}

}  // namespace

std::filesystem::path SetAsideAfter(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    auto written = [](const fs::path& main) {
        std::error_code ec;
        fs::file_time_type last = fs::last_write_time(main, ec);
        if (ec) return fs::file_time_type::min();
        const fs::file_time_type wal = fs::last_write_time(With(main, "-wal"), ec);
        return ec ? last : std::max(last, wal);
    };
    const fs::file_time_type current = written(file);
    if (current == fs::file_time_type::min()) return {};
    fs::path newest;
    fs::file_time_type newestTime = current;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || IsSideFile(name)) continue;
        if (const fs::file_time_type time = written(entry.path()); time > newestTime) {
            newest = entry.path();
            newestTime = time;
        }
    }
    return newest;
}

bool FinishSalvage(const std::filesystem::path& file, std::filesystem::path& aside) {
    namespace fs = std::filesystem;
    const fs::path copy = With(file, ".salvaged");
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec)) return false;
    aside = KeptAlready(file);
    if (aside.empty() && fs::exists(file, ec)) {
        const std::string base = file.string() + ".corrupt-" + UtcNow(Iso8601::Basic);
        aside = base;
        for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
        if (!Keep(file, aside)) return false;
    }
    // The damaged file's write-ahead log goes with it: beside the copy it would be replayed
    // into it.
    for (const char* suffix : kSideFiles) {
        const fs::path side = With(file, suffix);
        if (!fs::exists(side, ec)) continue;
        if (!aside.empty() && !fs::exists(With(aside, suffix), ec) && !Keep(side, With(aside, suffix))) return false;
        fs::remove(side, ec);
    }
    SyncFolderOf(file);
    fs::rename(copy, file, ec);
    SyncFolderOf(file);
    return !ec;
}

bool Salvage(const std::filesystem::path& file, std::filesystem::path& aside, std::string& report) {
    namespace fs = std::filesystem;
    const fs::path partial = With(file, ".salvage-partial");
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(With(partial, suffix), ec);
    report = CarryOver(file, partial);
    if (!SyncFile(partial)) {
        report = "cannot make a copy beside it";
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, With(file, ".salvaged"), ec);
    if (ec || !FinishSalvage(file, aside)) {
        report = "cannot swap in the copy: " + (ec ? ec.message() : std::string("the damaged file cannot be kept"));
        return false;
    }
    return true;
}

}  // namespace engine::sqlitefile
