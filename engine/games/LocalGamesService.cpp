// SPDX-License-Identifier: MIT
#include "engine/games/LocalGamesService.h"

#include <sqlite3.h>

#include <ostream>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores("
    "leaderboard TEXT NOT NULL, score INTEGER NOT NULL, reported TEXT NOT NULL DEFAULT (datetime('now')))";

// Runs `sql` with the two values bound (either may be absent); calls `row` for each result row.
template <class Row>
bool Run(sqlite3* db, const char* sql, const std::string* text, const long* number, Row row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    if (text) sqlite3_bind_text(statement, 1, text->c_str(), -1, SQLITE_TRANSIENT);
    if (number) sqlite3_bind_int64(statement, 2, *number);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

LocalGamesService::LocalGamesService(const std::filesystem::path& file, std::ostream& log) {
    if (Open(file.c_str())) return;
    log << "games service: cannot use " << file.string() << " (" << (db_ ? sqlite3_errmsg(db_) : "out of memory")
        << "); scores are kept in memory for this run\n";
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    Open(":memory:");
}

LocalGamesService::~LocalGamesService() {
    if (db_) sqlite3_close(db_);
}

bool LocalGamesService::Open(const char* file) {
    auto none = [](sqlite3_stmt*) {};
    return sqlite3_open_v2(file, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
           sqlite3_db_readonly(db_, "main") == 0 && sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK &&
           Run(db_, kCreateTable, nullptr, nullptr, none);
}

void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    authenticated_ = true;
    if (done) done(true);
}

void LocalGamesService::ReportScore(long score, const std::string& leaderboardId,
                                    std::function<void(bool success)> done) {
    const bool ok = db_ && Run(db_, "INSERT INTO leaderboard_scores(leaderboard, score) VALUES(?1, ?2)", &leaderboardId,
                               &score, [](sqlite3_stmt*) {});
    if (done) done(ok);
}

std::vector<long> LocalGamesService::Scores(const std::string& leaderboardId) const {
    std::vector<long> scores;
    if (db_)
        Run(db_, "SELECT score FROM leaderboard_scores WHERE leaderboard = ?1 ORDER BY score DESC", &leaderboardId,
            nullptr, [&](sqlite3_stmt* s) { scores.push_back(static_cast<long>(sqlite3_column_int64(s, 0))); });
    return scores;
}

}  // namespace engine
