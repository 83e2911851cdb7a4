// SPDX-License-Identifier: MIT
#include "engine/games/LocalGamesService.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <ostream>

#include "engine/PendingJournal.h"
#include "engine/SqliteFile.h"

namespace engine {
namespace {

// How long a score reported during play waits for a lock held elsewhere: a frame must not
// stall on the file.
constexpr int kWriteWaitMs = 3;
constexpr const char* kJournalSuffix = ".pending-scores";
// No unique key backs this table, so the duplicate check lives in kInsert alone. The default for
// `reported` serves rows inserted without a time; kInsert supplies one.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores("
    "leaderboard TEXT NOT NULL, score INTEGER NOT NULL, reported TEXT NOT NULL DEFAULT (datetime('now')))";
// A score the journal held and the table already took (a kill between the two) is not added twice.
constexpr const char* kInsert =
    "INSERT INTO leaderboard_scores(leaderboard, score, reported) SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
    "(SELECT 1 FROM leaderboard_scores WHERE leaderboard = ?1 AND score = ?2 AND reported = ?3)";

// Runs `sql` with the two values bound (either may be absent); calls `row` for each result row.
template <class Row>
bool Run(sqlite3* db, const char* sql, const std::string* text, const long* number, Row row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    // The positions are fixed: text goes to ?1 and the number to ?2 even when the other is absent.
    if (text) sqlite3_bind_text(statement, 1, text->c_str(), -1, SQLITE_TRANSIENT);
    if (number) sqlite3_bind_int64(statement, 2, *number);
    // The last result code is kept past the finalize, so the caller can tell a query that ran to
    // its end from one cut short by an error, though rows may already have been handed to `row`.
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// UTC to the millisecond, as SQLite writes times: two games never end in the same millisecond,
// so a score and its time name one report.
std::string ReportTime() {
    // One clock reading gives both parts, so they cannot straddle a second: 1700000000123 ms since
    // the epoch becomes "2023-11-14 22:13:20.123".
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace

// The journal is read before the database is opened, so scores from an earlier session are already
// in waiting_ if the open fails.
LocalGamesService::LocalGamesService(const std::filesystem::path& file, std::ostream& log)
    : file_(file),
      log_(log),
      journal_(std::make_unique<PendingJournal>(std::filesystem::path(file).concat(kJournalSuffix))) {
    // A missing member reads as null and fails the same type test as one of the wrong type; such
    // an entry is skipped.
    for (const nlohmann::json& entry : journal_->Entries()) {
        if (entry.value("board", nlohmann::json()).is_string() &&
            entry.value("score", nlohmann::json()).is_number_integer() &&
            entry.value("reported", nlohmann::json()).is_string())
            waiting_.push_back(
                {entry["board"].get<std::string>(), entry["score"].get<long>(), entry["reported"].get<std::string>()});
    }
    // All of these came from the journal, so a failed Write must not append them again.
    journalled_ = waiting_.size();
    if (!waiting_.empty())
        log_ << "games service: replaying " << waiting_.size() << " scores an earlier session left in "
             << journal_->file().string() << "\n";
    std::string why;
    if (!Open(why)) {
        log_ << "games service: cannot use " << file_.string() << " (" << why << "); trying again every second, "
             << "with the scores kept in " << journal_->file().string() << " meanwhile\n";
        // Keeps Write from logging the same trouble again and makes ReportScore stop waiting for
        // locks, until a Write that has scores to store succeeds.
        reportedFailure_ = true;
        return;
    }
    Write(std::chrono::milliseconds(0));
}

LocalGamesService::~LocalGamesService() {
    if (!waiting_.empty() && !Write(kCloseWait)) {
        log_ << "games service: " << waiting_.size() << " scores "
             << (journalled_ == waiting_.size() ? "wait in " + journal_->file().string() + " for the next start"
                                                : std::string("are lost: neither the file nor the journal takes them"))
             << "\n";
    }
    Close();
}

// Opens the file and makes sure of the table, or leaves db_ null with the reason in `why`. The
// next try is scheduled first, so a failed attempt also holds CommitPending back for kRetryEvery.
bool LocalGamesService::Open(std::string& why) {
    nextOpenTry_ = std::chrono::steady_clock::now() + kRetryEvery;
    auto none = [](sqlite3_stmt*) {};
    // The order matters: SQLite may open a write-protected file read-only and still report
    // success, so that is checked before anything is written.
    const bool ok =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_db_readonly(db_, "main") == 0 && sqlite3_busy_timeout(db_, 0) == SQLITE_OK &&
        sqlitefile::MayWriteLayout(db_, why) && Run(db_, kCreateTable, nullptr, nullptr, none);
    if (ok) return true;
    // A reason already given by the layout check is kept. The message must be fetched before
    // Close, because it belongs to the connection.
    if (why.empty())
        why = !db_                                    ? "out of memory"
              : sqlite3_db_readonly(db_, "main") == 1 ? "the file is read-only"
                                                      : sqlite3_errmsg(db_);
    // SQLite usually hands back a connection even when opening fails, and it has to be closed too.
    Close();
    return false;
}

// A null db_ is how the other methods know that the file is not open.
void LocalGamesService::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Every waiting score in one transaction; what the file does not take goes to the journal.
bool LocalGamesService::Write(std::chrono::milliseconds wait) {
    if (waiting_.empty()) return true;
    // BEGIN IMMEDIATE asks for the write lock at once, so another writer is met here, within
    // `wait`, before any score is inserted.
    bool ok =
        db_ && sqlite3_busy_timeout(db_, static_cast<int>(wait.count())) == SQLITE_OK && Exec(db_, "BEGIN IMMEDIATE");
    for (auto it = waiting_.begin(); ok && it != waiting_.end(); ++it) {
        sqlite3_stmt* insert = nullptr;
        ok = sqlite3_prepare_v2(db_, kInsert, -1, &insert, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_text(insert, 1, it->leaderboard.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, it->score);
            sqlite3_bind_text(insert, 3, it->reported.c_str(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(insert) == SQLITE_DONE;
        }
        // After a failed prepare the statement is null, which finalize accepts.
        sqlite3_finalize(insert);
    }
    ok = ok && Exec(db_, "COMMIT");
    // Back to no waiting, so that queries such as the one in Scores do not inherit this call's
    // wait.
    if (db_) sqlite3_busy_timeout(db_, 0);
    if (!ok) {
        // Read before the ROLLBACK, which would replace the connection's last error.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "not open";
        // A failed BEGIN, or an error on which SQLite rolled back by itself, leaves no transaction
        // to undo.
        if (db_ && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        // Stopping at the first failed append keeps the journalled scores a prefix of waiting_.
        // With three waiting and one journalled, a failure on the third leaves journalled_ at 2,
        // and the next failed Write resumes there.
        for (; journalled_ < waiting_.size(); ++journalled_) {
            const Score& s = waiting_[journalled_];
            if (!journal_->Append({{"board", s.leaderboard}, {"score", s.score}, {"reported", s.reported}})) break;
        }
        if (!reportedFailure_)
            log_ << "games service: cannot write " << file_.string() << " (" << why << "); the scores wait in "
                 << journal_->file().string() << " until it takes them\n";
        reportedFailure_ = true;
        return false;
    }
    if (reportedFailure_) log_ << "games service: " << file_.string() << " takes the scores again\n";
    reportedFailure_ = false;
    // Memory and journal are emptied after the COMMIT, not before: a kill in between leaves a
    // score in both places, which kInsert tolerates, instead of in neither.
    waiting_.clear();
    if (journalled_ > 0 || journal_->HasEntries()) journal_->Clear();
    journalled_ = 0;
    return true;
}

void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    authenticated_ = true;
    if (done) done(true);
}

void LocalGamesService::ReportScore(long score, const std::string& leaderboardId,
                                    std::function<void(bool success)> done) {
    // The score joins waiting_ first, since Write and the journal take their scores from there.
    waiting_.push_back({leaderboardId, score, ReportTime()});
    // Write runs before the comparison and may raise journalled_, so a score the table refused
    // still counts as kept once the journal holds everything waiting. After a reported failure the
    // wait drops from 3 ms to 0.
    const bool kept =
        Write(std::chrono::milliseconds(reportedFailure_ ? 0 : kWriteWaitMs)) || journalled_ == waiting_.size();
    if (done) done(kept);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    if (drawBoard) drawBoard(leaderboardId);
}

std::vector<long> LocalGamesService::Scores(const std::string& leaderboardId) const {
    std::vector<long> scores;
    if (db_)
        Run(db_, "SELECT score FROM leaderboard_scores WHERE leaderboard = ?1", &leaderboardId, nullptr,
            [&](sqlite3_stmt* s) { scores.push_back(static_cast<long>(sqlite3_column_int64(s, 0))); });
    for (const Score& s : waiting_)
        if (s.leaderboard == leaderboardId) scores.push_back(s.score);
    // Rows and waiting scores are merged before sorting: 80 and 120 in the table with 100 waiting
    // give 120, 100, 80.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores;
}

bool LocalGamesService::CommitPending() {
    if (!db_ && std::chrono::steady_clock::now() >= nextOpenTry_) {
        std::string why;
        if (Open(why)) log_ << "games service: " << file_.string() << " can be used now\n";
    }
    // Runs even while the file is closed: Write then tries to journal the scores that are not
    // there yet.
    return Write(std::chrono::milliseconds(0));
}

}  // namespace engine
