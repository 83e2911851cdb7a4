// SPDX-License-Identifier: MIT
#pragma once
// Autopilot play held at one wave level, for the frame benchmarks: an invincible headless game
// that the autopilot flies until the level comes, then keeps there (the score never reaches
// the next multiple of three and the shot never charges), and plays a minute there before any
// frame is measured, so what a frame at that level does for the first time (an effect's first
// emission, a text's first layout, a list reaching its high-water mark) is behind it: the
// measured frames are the steady state. That minute is played as a player sees it, the draw
// list filled every frame, so what drawing does for the first time is behind it too. The
// autopilot's thumb moves outside what is timed: a person's thumb costs the game nothing.
#include <string>

#include "app/Autopilot.h"
#include "bench/PlayingGame.h"
#include "game/cannons/EnemyManager.h"

class AutopilotPlay {
public:
    explicit AutopilotPlay(int level)
        : run_("voltrix-autopilot-bench-" + std::to_string(level), true), pilot_(static_cast<std::uint64_t>(level)) {
        if (!run_.Start()) return;
        for (int frame = 0; frame < 60 * 900 && !AtLevel(level); ++frame) {
            pilot_.BeforeFrame();
            run_.game().Frame();
        }
        for (int frame = 0; frame < kWarmUpFrames && AtLevel(level); ++frame) {
            Steer();
            run_.game().Frame();
        }
        ready_ = AtLevel(level);
    }
    bool ready() const { return ready_; }
    voltrix::Game& game() { return run_.game(); }
    // Before each measured frame.
    void Steer() {
        PlayerManager& pilot = *PlayerManager::Instance();
        if (pilot.scoring.score % 3 == 2) --pilot.scoring.score;
        pilot.weapons.blueCrystals = 0;
        pilot_.BeforeFrame();
    }
    static int Level() { return EnemyManager::Instance() ? EnemyManager::Instance()->CurrentLevel() : 0; }

private:
    static constexpr int kWarmUpFrames = 60 * 60;
    static bool AtLevel(int level) { return PlayingGame::Playing() && Level() >= level; }
    PlayingGame run_;
    Autopilot pilot_;
    bool ready_ = false;
};
