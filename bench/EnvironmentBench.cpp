// One frame of the game scene in play (logic, sequences and physics steps) with every blue
// and red crystal and a handful of yellow ones on screen, the shaft scrolling and the markers
// passing.
#include <benchmark/benchmark.h>

#include "bench/PlayingGame.h"
#include "engine/physics/Rigidbody.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PlayerManager.h"

namespace {

void BM_PlayFrameWithCrystals(benchmark::State& state) {
    PlayingGame run("voltrix-environment-bench");
    if (!run.Start() || !PowerupManager::Instance()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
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
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
}
BENCHMARK(BM_PlayFrameWithCrystals)->Unit(benchmark::kMicrosecond);

}  // namespace
