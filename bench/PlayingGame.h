#pragma once
// The benchmarks' headless game: its own data folder, cleared before and removed after, and
// the automatic start, run until the pilot is in play.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "game/core/GameManager.h"

class PlayingGame {
public:
    explicit PlayingGame(const std::string& folderName)
        : dir_(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::remove_all(dir_);
        voltrix::GameOptions options;
        options.dataDir = dir_;
        options.headless = true;
        options.autostart = true;
        game_ = std::make_unique<voltrix::Game>(options, log_);
    }
    ~PlayingGame() {
        game_.reset();  // it writes to its folder up to the end
        std::filesystem::remove_all(dir_);
    }
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    // Runs frames until the run has begun, for at most 20 seconds of play; false if it has not.
    bool Start() { return game_->RunUntil(Playing, 60 * 20); }
    static bool Playing() {
        auto* gm = GameManager::Instance();
        return gm && gm->CurrentGameState() == GameState::Start;
    }
    voltrix::Game& game() { return *game_; }

private:
    std::filesystem::path dir_;
    std::ostringstream log_;
    std::unique_ptr<voltrix::Game> game_;
};
