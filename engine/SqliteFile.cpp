#include "engine/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "engine/UtcTime.h"

namespace engine::sqlitefile {

bool IsCorruption(int rc) {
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

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".corrupt-" + UtcNow(Iso8601::Basic);
    fs::path aside = base;
    std::error_code probe;
    for (int n = 1; fs::exists(aside, probe); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path side = file.string() + suffix;
        std::error_code sideEc;
        if (!fs::exists(side, sideEc)) continue;
        fs::rename(side, aside.string() + suffix, sideEc);
        if (sideEc) fs::remove(side, sideEc);
    }
    return aside;
}

namespace {

std::string Text(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The first row's first column of `sql` with `name` bound to ?1, empty when there is no row.
int QueryOne(sqlite3* db, const char* sql, const std::string& name, std::string& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        rc = sqlite3_step(s);
        out = rc == SQLITE_ROW ? Text(s, 0) : "";
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(s);
    return rc;
}

}  // namespace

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
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) columns.push_back({Text(s, 0), Text(s, 1), sqlite3_column_int(s, 2) != 0});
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

std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

struct SchemaEntry {
    std::string type, name, sql;
};

struct Salvage {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    long rows = 0;
    int tables = 0;
    std::vector<std::string> lost;

    ~Salvage() {
        sqlite3_close(from);
        sqlite3_close(to);
    }

    bool ReadSchema(std::vector<SchemaEntry>& schema) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(from, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL", -1, &s,
                                    nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) schema.push_back({Text(s, 0), Text(s, 1), Text(s, 2)});
        sqlite3_finalize(s);
        if (rc == SQLITE_DONE) return true;
        lost.push_back(std::string("the list of tables (") + sqlite3_errmsg(from) + ")");
        return false;
    }

    // Copies the rows of one table in the order they are stored, without any index (a damaged
    // index must not hide rows the table still holds), up to the first that cannot be read.
    void CopyRows(const std::string& table) {
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        const std::string select = "SELECT * FROM " + Quoted(table) + (table == "sqlite_sequence" ? "" : " NOT INDEXED");
        int rc = sqlite3_prepare_v2(from, select.c_str(), -1, &read, nullptr);
        long copied = 0;
        if (rc == SQLITE_OK) {
            std::string insert = "INSERT INTO " + Quoted(table) + " VALUES(";
            for (int i = 0; i < sqlite3_column_count(read); ++i) insert += i ? ",?" : "?";
            rc = sqlite3_prepare_v2(to, (insert + ")").c_str(), -1, &write, nullptr);
        }
        sqlite3* failed = rc == SQLITE_OK ? nullptr : read ? to : from;
        while (!failed && (rc = sqlite3_step(read)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(read); ++i) sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
            if (sqlite3_step(write) == SQLITE_DONE) ++copied;
            else failed = to;
            sqlite3_reset(write);
        }
        if (!failed && rc != SQLITE_DONE) failed = from;
        if (failed) lost.push_back(table + " after " + std::to_string(copied) + " rows (" + sqlite3_errmsg(failed) + ")");
        rows += copied;
        ++tables;
        sqlite3_finalize(read);
        sqlite3_finalize(write);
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
            if (std::string(type) == "table" &&
                std::any_of(schema.begin(), schema.end(), [](const SchemaEntry& e) { return e.name == "sqlite_sequence"; }))
                CopyRows("sqlite_sequence");
        }
    }
};

}  // namespace

std::string CarryOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    Salvage salvage;
    // Read-only, so the damaged file stays as it was for whoever wants to look at it.
    if (sqlite3_open_v2(from.c_str(), &salvage.from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(to.c_str(), &salvage.to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return "; nothing could be carried over";
    }
    std::vector<SchemaEntry> schema;
    if (salvage.ReadSchema(schema)) {
        sqlite3_exec(salvage.to, "PRAGMA journal_mode=WAL; BEGIN", nullptr, nullptr, nullptr);
        salvage.Run(schema);
        sqlite3_exec(salvage.to, "COMMIT", nullptr, nullptr, nullptr);
    }
    std::string report = "; carried over " + std::to_string(salvage.rows) + " rows of " +
                         std::to_string(salvage.tables) + " tables";
    for (std::size_t i = 0; i < salvage.lost.size(); ++i) report += (i ? ", " : "; could not read: ") + salvage.lost[i];
    return report;
}

}  // namespace engine::sqlitefile
