// SPDX-License-Identifier: MIT
#pragma once
// The benchmarks' headless game: its own data folder, cleared before and removed after, and
// the automatic start, run until the pilot is in play; and the set-ups the frame benchmarks
// share once the run has begun.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PlayerManager.h"

class PlayingGame {
public:
    explicit PlayingGame(const std::string& folderName, bool invincible = false)
        : dir_(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::remove_all(dir_);
        voltrix::GameOptions options;
        options.dataDir = dir_;
        options.headless = true;
        options.autostart = true;
        options.invincible = invincible;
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

    // From now on the pilot shrugs the lasers off.
    static void ShieldPilot() { PlayerManager::Instance()->weapons.numberOfForceField = 1 << 30; }
    // The pilot hovers mid-screen, out of the glow's reach. Call it again now and then: play
    // moves the pilot on.
    static void Hover() {
        PlayerManager& pilot = *PlayerManager::Instance();
        if (auto* body = pilot.Body()) {
            body->useGravity = false;
            body->isKinematic = true;
            body->detectCollisions = true;
        }
        pilot.player->transform().SetPosition({0, 0, pilot.PlayerPosition().z});
    }
    // Every blue and red crystal out, and four yellow ones thrown from the right edge.
    static void CrystalsOut() {
        PlayerManager& pilot = *PlayerManager::Instance();
        PowerupManager& spawner = *PowerupManager::Instance();
        for (auto* crystal : spawner.powerups) {
            spawner.currentPowerup = crystal;
            spawner.InstantiatePowerup();
        }
        for (int i = 0; i < 4; ++i) pilot.StartSequence(spawner.InstantiateStar({8.6f, 6, 0}));
    }

private:
    std::filesystem::path dir_;
    std::ostringstream log_;
    std::unique_ptr<voltrix::Game> game_;
};
