// SPDX-License-Identifier: MIT
#include "app/ReplayWatch.h"

#include <stdlib.h>

#include <filesystem>

#include "app/Game.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/replay/ReplayFeed.h"

namespace voltrix {

namespace {

// Plays a recorded run again in a Game of its own on a temporary folder. WatchOptions lays the
// run's start over the caller's options, then WatchHeadless takes frame after frame from the
// ReplayFeed and hands its lengths to Game::Frame until the feed is finished. The outcome is read
// from the GameManager and PlayerManager instances, either of which may be null.
bool GameIsOver() {
    auto* game = GameManager::Instance();
    return game && game->CurrentGameState() == GameState::GameOver;
}

}  // namespace

WatchFolder::WatchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "voltrix-watch-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `pattern`; on failure path_ stays empty, which
    // WatchHeadless checks.
    if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
}

WatchFolder::~WatchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

GameOptions WatchOptions(const Replay& replay, GameOptions base, const std::filesystem::path& dataDir) {
    // Whatever is not set below, such as resourceRoots and tracePath, stays as the caller gave it.
    GameOptions options = std::move(base);
    options.dataDir = dataDir;
    options.autopilot = false;
    options.autostart = replay.start.autostart;
    options.invincible = replay.start.invincible;
    options.screenWidth = replay.start.screenWidth;
    options.screenHeight = replay.start.screenHeight;
    options.online = {};
    options.keepReplays = false;
    options.showHighscores = false;
    options.resume = &replay.start;
    return options;
}

std::string RefusalOf(const ReplaySummary& summary) {
    const std::string ours = "voltrix " VOLTRIX_VERSION;
    // The whole text must match, so a summary without a version is refused too.
    if (summary.version == ours) return {};
    return "this run was played by " + (summary.version.empty() ? std::string("an unknown game") : summary.version) +
           ", and " + ours + " would play it differently: only the version that played a run can show it again";
}

WatchResult WatchHeadless(const Replay& replay, GameOptions base, std::ostream& log) {
    // Declared before `game`, so it is destroyed after it and the folder outlasts the game using
    // it.
    WatchFolder folder;
    WatchResult result;
    if (folder.path().empty()) {
        result.problem = "there is no temporary folder to play it in";
        return result;
    }
    GameOptions options = WatchOptions(replay, std::move(base), folder.path());
    options.headless = true;
    options.watched = false;  // nobody sees it: the run is the same without its particles
    Game game(options, log);
    ReplayFeed feed(replay);
    while (!feed.Finished()) {
        const ReplayFrame& frame = feed.Next();
        game.Frame(frame.unscaled, frame.real);
        // Zero means no game over yet, so only the first one is noted; the feed still plays to its
        // end.
        if (!result.gameOverFrame && GameIsOver()) result.gameOverFrame = feed.FramesPlayed();
    }
    if (auto* pilot = PlayerManager::Instance()) result.score = pilot->Score();
    return result;
}

}  // namespace voltrix
