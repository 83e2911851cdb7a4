#include "engine/SqliteFile.h"

#include <sqlite3.h>

#include <ctime>

namespace engine::sqlitefile {

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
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

    const std::string base = name + "_unusable_" + UtcStamp();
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

}  // namespace engine::sqlitefile
