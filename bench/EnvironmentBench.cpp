// One frame of the game scene in play (logic, sequences and physics steps) with every blue
// and red crystal and a handful of yellow ones on screen, the shaft scrolling and the markers
// passing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PlayerManager.h"

namespace {

void BM_PlayFrameWithCrystals(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "voltrix-environment-bench";
    std::filesystem::remove_all(dir);
    std::ostringstream log;
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.autostart = true;
    {
        voltrix::Game game(options, log);
        auto playing = [] {
            auto* gm = GameManager::Instance();
            return gm && gm->CurrentGameState() == GameState::Start;
        };
        if (!game.RunUntil(playing, 60 * 20) || !PowerupManager::Instance()) {
            state.SkipWithError("the run never started");
            return;
        }
        PlayerManager& pilot = *PlayerManager::Instance();
        PowerupManager& spawner = *PowerupManager::Instance();
        // The pilot hovers mid-screen, out of the glow's reach, and shrugs the lasers off.
        pilot.numberOfForceField = 1 << 30;
        auto hover = [&] {
            if (auto* body = pilot.Body()) {
                body->useGravity = false;
                body->isKinematic = true;
                body->detectCollisions = true;
            }
            pilot.player->transform().SetPosition({0, 0, pilot.PlayerPosition().z});
        };
        hover();
        auto crystalsOut = [&] {
            for (auto* crystal : spawner.powerups) {
                spawner.currentPowerup = crystal;
                spawner.InstantiatePowerup();
            }
            for (int i = 0; i < 4; ++i) pilot.StartSequence(spawner.InstantiateStar({8.6f, 6, 0}));
        };
        crystalsOut();
        int frames = 0;
        for (auto _ : state) {
            game.Frame();
            // Yellow crystals leave after 10 s: bring a fresh set out now and then.
            if (++frames % 300 == 0) {
                state.PauseTiming();
                hover();
                crystalsOut();
                state.ResumeTiming();
            }
        }
        if (!playing()) state.SkipWithError("the run ended during the measurement");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayFrameWithCrystals)->Unit(benchmark::kMicrosecond);

}  // namespace
