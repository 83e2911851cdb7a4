// SPDX-License-Identifier: MIT
#pragma once
// The games service kept on this machine: signing in always succeeds, and every reported
// score is a row of the "leaderboard_scores" table in the given SQLite file (the game's own
// data file, beside its other tables). When the file cannot be used the scores live in memory
// for the session, with one line on the log.
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "engine/games/GamesService.h"

struct sqlite3;

namespace engine {

class LocalGamesService : public GamesService {
public:
    LocalGamesService(const std::filesystem::path& file, std::ostream& log);
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    void Authenticate(std::function<void(bool success)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool success)> done) override;

    // The board's scores, best first.
    std::vector<long> Scores(const std::string& leaderboardId) const;

private:
    bool Open(const char* file);
    sqlite3* db_ = nullptr;
    bool authenticated_ = false;
};

}  // namespace engine
