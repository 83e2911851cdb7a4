// SPDX-License-Identifier: MIT
#pragma once
// An online games service as a game uses it: sign the local player in, ask whether they are
// signed in, report a score to a leaderboard by its identifier and show a leaderboard. Answers come through
// callbacks, which a service may call at once or later on the caller's thread.
#include <functional>
#include <string>

namespace engine {

class GamesService {
public:
    virtual ~GamesService() = default;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(long score, const std::string& leaderboardId, std::function<void(bool success)> done) = 0;
    // Shows the board as the service shows its boards (a platform's service, its own screen).
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace engine
