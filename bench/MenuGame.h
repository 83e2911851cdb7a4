// SPDX-License-Identifier: MIT
#pragma once
// A headless game of its own that stays on the main menu, for the benchmarks of its frames.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIManager.h"

// Starts a game on an emptied folder under the system's temporary directory and removes that
// folder at the end. A caller first runs AtTheMainMenu, and only when it returns true measures
// frames through game().
class MenuGame {
public:
    explicit MenuGame(const std::string& folderName) : dir_(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::remove_all(dir_);
        voltrix::GameOptions options;
        options.dataDir = dir_;
        options.headless = true;
        game_ = std::make_unique<voltrix::Game>(options, log_);
    }
    ~MenuGame() {
        // The game ends before its folder is removed from under it.
        game_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool AtTheMainMenu() {
        // Gives up after 600 frames, ten seconds at 60 a second.
        return game_->RunUntil(
            [] {
                auto* gm = GameManager::Instance();
                return gm && gm->CurrentGameState() == GameState::MainMenu && GUIManager::Instance();
            },
            60 * 10);
    }
    voltrix::Game& game() { return *game_; }

private:
    std::filesystem::path dir_;
    std::ostringstream log_;
    std::unique_ptr<voltrix::Game> game_;
};
