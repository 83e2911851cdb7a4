// SPDX-License-Identifier: MIT
// One frame of play (logic, sequences and physics steps) during a level-10 wave: its cannons
// sliding, engaging and firing, every blue and red crystal and a few yellow ones out, the shot
// charged and the shaft scrolling.
#include <benchmark/benchmark.h>

#include "bench/PlayingGame.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PlayerManager.h"

namespace {

// Level 10 comes with the score 27, which sets the cannons' AI level to 4.
constexpr int kLevel = 10;
constexpr int kAILevel = 4;

void BM_PlayFrameLevelTenWave(benchmark::State& state) {
    PlayingGame run("voltrix-play-frame-bench");
    if (!run.Start() || !PowerupManager::Instance() || !EnemyManager::Instance()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
    auto playing = PlayingGame::Playing;
    PlayerManager& pilot = *PlayerManager::Instance();
    EnemyManager& enemies = *EnemyManager::Instance();
    PlayingGame::ShieldPilot();
    auto hover = [&] {
        PlayingGame::Hover();
        // The markers it passes never reach a multiple of 3: the wave stays.
        pilot.scoring.score = 1;
    };
    hover();
    enemies.SetCurrentLevel(kLevel);
    enemies.ChangeLeverInner(kAILevel);
    game.RunFrames(60 * 3);  // the wave slides in and starts its phases
    for (int i = 0; i < pilot.CrystalsToShot(); ++i) pilot.AddCrystal();
    hover();
    PlayingGame::CrystalsOut();
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        // A marker passes every 3.75 s, and yellow crystals leave after 10 s.
        if (++frames % 120 == 0) {
            state.PauseTiming();
            hover();
            if (frames % 600 == 0) PlayingGame::CrystalsOut();
            state.ResumeTiming();
        }
    }
    if (!playing()) state.SkipWithError("the run ended during the measurement");
    if (enemies.CurrentLevel() != kLevel) state.SkipWithError("the wave changed during the measurement");
    // That the wave was at work: its cannons' frames in their shot over 10 s.
    int shooting = 0;
    for (int i = 1; i <= 600; ++i) {
        if (i % 120 == 0) hover();
        game.Frame();
        for (const auto& obj : enemies.enemiesLive)
            if (auto* cannon = obj ? obj->GetComponent<BaseAIPattern>() : nullptr)
                shooting += cannon->currentAIState == AIState::Shooting;
    }
    state.counters["cannons"] = static_cast<double>(enemies.enemiesLive.size());
    state.counters["shooting_frames"] = shooting;
}
BENCHMARK(BM_PlayFrameLevelTenWave)->Unit(benchmark::kMicrosecond);

}  // namespace
