// SPDX-License-Identifier: MIT
#pragma once
// The whole game, headless and started automatically, on a data folder of its own (cleared
// before and removed after; one per test and process, so parallel runs never share one), and a
// scripted thumb that steers the pilot as a player's would. A test sets options.seed (and any
// other option) in its own SetUp, then makes its voltrix::Game from `options` and `log`.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"

#include "support/TempFolder.h"

class HeadlessRunFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kThumb{540, 700};

    void SetUp() override {
        options.dataDir = dir;
        options.headless = true;
        options.autostart = true;
    }
    void TearDown() override { Touch(false); }

    static GameState State() {
        auto* game = GameManager::Instance();
        return game ? game->CurrentGameState() : GameState::MainMenu;
    }
    void Touch(bool touch) {
        if (touch && !touching) engine::Input::PointerDown(1, kThumb);
        if (!touch && touching) engine::Input::PointerUp(1, kThumb);
        touching = touch;
    }
    // Touches while the pilot is below `targetY` (no target, NaN: the middle of the screen),
    // counting on its speed to carry it a little further: what a player's thumb does. With
    // gravity reversed (a red crystal) touching drives the pilot down, so the thumb mirrors.
    void Steer(const PlayerManager& pilot, float targetY = 0) {
        if (std::isnan(targetY)) targetY = 0;
        const float y = pilot.PlayerPosition().y;
        const float vy = pilot.Body() ? pilot.Body()->velocity().y : 0;
        const bool wantUp = y + 0.4f * vy < targetY;
        Touch(pilot.GravityReversed() ? !wantUp : wantUp);
    }

    const TempFolder folder{"voltrix-run"};
    const std::filesystem::path dir = folder.path();  // the game's data folder
    voltrix::GameOptions options;
    std::ostringstream log;
    bool touching = false;
};
