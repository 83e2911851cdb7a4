// SPDX-License-Identifier: MIT
// One physics step of the game scene in flight: every component's physics-step hook (the
// pilot's jet pack among them) and the world's step.
#include <benchmark/benchmark.h>

#include "bench/PlayingGame.h"
#include "engine/Context.h"
#include "engine/SceneManager.h"
#include "game/player/PlayerManager.h"

namespace {

void BM_GameScenePhysicsStep(benchmark::State& state) {
    PlayingGame run("voltrix-pilot-bench");
    if (!run.Start()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
    PlayerManager& pilot = *PlayerManager::Instance();
    pilot.EnableThruster();
    const float dt = game.context().time.fixedDeltaTime;
    for (auto _ : state) {
        game.context().time.inFixedStep = true;
        engine::SceneManager::RunFixedUpdate();
        game.physics().StepPhysics(dt);
        game.context().time.inFixedStep = false;
        // Keep the pilot in view so every step is a step in flight.
        if (pilot.PlayerPosition().y > 10) pilot.DisableThruster(false);
        if (pilot.PlayerPosition().y < -5) pilot.EnableThruster();
    }
}
BENCHMARK(BM_GameScenePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
