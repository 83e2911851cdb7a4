// One physics step of the game scene in flight: every component's physics-step hook (the
// pilot's jet pack among them) and the world's step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"

namespace {

void BM_GameScenePhysicsStep(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "voltrix-pilot-bench";
    std::filesystem::remove_all(dir);
    std::ostringstream log;
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.autostart = true;
    {
        voltrix::Game game(options, log);
        auto flying = [] {
            auto* gm = GameManager::Instance();
            return gm && gm->CurrentGameState() == GameState::Start;
        };
        if (!game.RunUntil(flying, 60 * 20)) {
            state.SkipWithError("the run never started");
            return;
        }
        PlayerManager& pilot = *PlayerManager::Instance();
        pilot.EnableThruster();
        const float dt = engine::Time::fixedDeltaTime;
        for (auto _ : state) {
            engine::Time::inFixedStep = true;
            engine::SceneManager::RunFixedUpdate();
            game.physics().StepPhysics(dt);
            engine::Time::inFixedStep = false;
            // Keep the pilot in view so every step is a step in flight.
            if (pilot.PlayerPosition().y > 10) pilot.DisableThruster(false);
            if (pilot.PlayerPosition().y < -5) pilot.EnableThruster();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameScenePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
