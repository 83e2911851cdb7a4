// SPDX-License-Identifier: MIT
// One frame of the game scene in play (logic, sequences and physics steps) with every blue
// and red crystal and a handful of yellow ones on screen, the shaft scrolling and the markers
// passing.
#include <benchmark/benchmark.h>

#include "bench/PlayingGame.h"
#include "game/pickups/PowerupManager.h"

namespace {

void BM_PlayFrameWithCrystals(benchmark::State& state) {
    PlayingGame run("voltrix-environment-bench");
    if (!run.Start() || !PowerupManager::Instance()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
    PlayingGame::ShieldPilot();
    PlayingGame::Hover();
    PlayingGame::CrystalsOut();
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        // Yellow crystals leave after 10 s: bring a fresh set out now and then.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            PlayingGame::Hover();
            PlayingGame::CrystalsOut();
            state.ResumeTiming();
        }
    }
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
}
BENCHMARK(BM_PlayFrameWithCrystals)->Unit(benchmark::kMicrosecond);

}  // namespace
