// SPDX-License-Identifier: MIT
// The interface's frames: one frame (logic, sequences, physics steps, layout and the draw list,
// not the GPU) on the main menu, and one during play with the whole HUD at work; and five
// hundred play-again cycles in one process, for memory that stays flat and a frame that stays
// as fast.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Game.h"
#include "bench/AllocationCounter.h"
#include "bench/MenuGame.h"
#include "bench/PlayingGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
    MenuGame menu("voltrix-menu-frame-bench");
    if (!menu.AtTheMainMenu()) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    menu.game().RunFrames(60);
    const long before = bench::AllocationsSoFar();
    for (auto _ : state) menu.game().Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationsSoFar() - before) / static_cast<double>(state.iterations());
    state.counters["draw_commands"] = static_cast<double>(menu.game().drawList().Commands().size());
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

// Every part of the HUD moving: the score, the charged energy bar with its glow, the draining
// gravity bar with its label, and the tap-to-shoot button lit.
void BM_PlayFrameWithFullHud(benchmark::State& state) {
    PlayingGame run("voltrix-hud-frame-bench");
    if (!run.Start()) {
        state.SkipWithError("the run never started");
        return;
    }
    voltrix::Game& game = run.game();
    PlayerManager& pilot = *PlayerManager::Instance();
    GUIManager& gui = *GUIManager::Instance();
    PlayingGame::ShieldPilot();
    PlayingGame::Hover();
    for (int i = 0; i < pilot.CrystalsToShot(); ++i) pilot.AddCrystal();
    auto gravity = [&] {
        gui.ShowInvertedGravityLabel();
        pilot.StartSequence(gui.DecreaseInversedGravityTimer());
    };
    gravity();
    int frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationsSoFar();
        game.Frame();
        allocations += bench::AllocationsSoFar() - before;
        if (++frames % 120 == 0) {
            state.PauseTiming();
            PlayingGame::Hover();
            pilot.scoring.score = 1;
            gui.HandleOnChangeScore(frames);
            if (frames % 300 == 0) gravity();
            state.ResumeTiming();
        }
    }
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["draw_commands"] = static_cast<double>(game.drawList().Commands().size());
    state.counters["shot_button_lit"] = gui.hud.shotButtonRight->interactable;
}
BENCHMARK(BM_PlayFrameWithFullHud)->Unit(benchmark::kMicrosecond);

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Game over, play again, and on to the fresh scene's main menu: the loading screen's two
// seconds included.
bool PlayAgainCycle(voltrix::Game& game) {
    GUIManager* before = GUIManager::Instance();
    GameManager::Instance()->SetCurrentGameState(GameState::GameOver);
    before->PlayAgainAction();
    return game.RunUntil(
        [before] {
            auto* gui = GUIManager::Instance();
            auto* gm = GameManager::Instance();
            return gui && gui != before && gm && gm->CurrentGameState() == GameState::MainMenu;
        },
        60 * 10);
}

// Time of one main-menu frame, averaged over a second of frames.
double MenuFrameMicroseconds(voltrix::Game& game) {
    const auto start = std::chrono::steady_clock::now();
    game.RunFrames(60);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 60;
}

void BM_PlayAgainCycles(benchmark::State& state) {
    const int cycles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MenuGame menu("voltrix-play-again-bench");
        if (!menu.AtTheMainMenu()) {
            state.SkipWithError("the main menu never showed");
            return;
        }
        constexpr int kWarmUp = 10;  // caches, pools and the allocator settle first
        long rssAfterWarmUp = 0;
        double frameAfterWarmUp = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            if (!PlayAgainCycle(menu.game())) {
                state.SkipWithError("a play again never reached the main menu");
                return;
            }
            if (cycle == kWarmUp) {
                rssAfterWarmUp = ResidentKilobytes();
                frameAfterWarmUp = MenuFrameMicroseconds(menu.game());
            }
        }
        state.counters["rss_kb_after_10"] = static_cast<double>(rssAfterWarmUp);
        state.counters["rss_kb_at_end"] = static_cast<double>(ResidentKilobytes());
        state.counters["menu_frame_us_after_10"] = frameAfterWarmUp;
        state.counters["menu_frame_us_at_end"] = MenuFrameMicroseconds(menu.game());
    }
}
BENCHMARK(BM_PlayAgainCycles)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
