// SPDX-License-Identifier: MIT
#pragma once
// The games service kept on this machine: signing in always succeeds, and every reported
// score is a row of the "leaderboard_scores" table in the given SQLite file (the game's own
// data file, beside its other tables). A score the file cannot take when it is reported
// (another program holds the file locked, it is read-only, the disk is full) waits in a journal
// beside it ("<file>.pending-scores", synced) and reaches the table as soon as the file takes
// it, in this session or the next; nothing waits for a lock on the way. It has no screen of its
// own: the game that uses it draws its boards (drawBoard).
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/games/GamesService.h"

struct sqlite3;

namespace engine {

class PendingJournal;

class LocalGamesService : public GamesService {
public:
    // How long the close waits for a lock held elsewhere: what the file does not take then waits
    // in the journal for the next start.
    static constexpr std::chrono::milliseconds kCloseWait{400};
    static constexpr std::chrono::seconds kRetryEvery{1};

    LocalGamesService(const std::filesystem::path& file, std::ostream& log);
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    // `done` hears true once the score is kept: in the table, or in the journal beside it.
    void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool success)> done) override;
    // Calls drawBoard with the board's identifier; nothing when no one draws the boards.
    void ShowLeaderboard(const std::string& leaderboardId) override;
    std::function<void(const std::string& leaderboardId)> drawBoard;

    // The board's scores, best first, those still waiting for the file included.
    std::vector<long> Scores(const std::string& leaderboardId) const;

    // Writes the scores waiting for the file, trying a file that could not be opened again at
    // most once a second, never waiting for a lock: cheap enough for every frame. True when
    // none is left waiting.
    bool CommitPending();
    bool HasWaitingScores() const { return !waiting_.empty(); }

private:
    struct Score {
        std::string leaderboard;
        long score = 0;
        std::string reported;  // UTC, when it was reported
    };
    bool Open(std::string& why);
    void Close();
    bool Write(std::chrono::milliseconds wait);

    std::filesystem::path file_;
    std::ostream& log_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<PendingJournal> journal_;
    // Reported, not in the table yet, oldest first; the first `journalled_` are in the journal.
    std::vector<Score> waiting_;
    std::size_t journalled_ = 0;
    bool reportedFailure_ = false;
    std::chrono::steady_clock::time_point nextOpenTry_;
    bool authenticated_ = false;
};

}  // namespace engine
