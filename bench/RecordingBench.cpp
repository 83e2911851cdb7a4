// SPDX-License-Identifier: MIT
// What keeping a run's replay costs the frames: ten minutes of invincible autopilot play (60
// frames a second, every frame drawn), ended from the pause screen's menu, with the replay
// recorded as every run is (taken down frame by frame, written and synced at the game over) and
// with no replay kept. Reports the frames' mean, the slowest frame, the game-over frame (where
// the file is written) and the kept file's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "game/core/GameManager.h"
#include "game/replay/ReplayShelf.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int kPlayFrames = 60 * 60 * 10;

GameState State() {
    auto* game = GameManager::Instance();
    return game ? game->CurrentGameState() : GameState::MainMenu;
}

struct Timed {
    double total = 0, slowest = 0, gameOver = 0;
    long frames = 0;
};

void BM_TenMinuteRun(benchmark::State& state) {
    const bool recording = state.range(0) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "voltrix-recording-bench";
    Timed timed;
    std::uintmax_t replayBytes = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::ostringstream log;  // the games service's and the stores' lines, unread
        voltrix::GameOptions options;
        options.dataDir = dir;
        options.headless = true;
        options.autopilot = true;
        options.invincible = true;
        options.seed = 3;
        options.keepReplays = recording;
        Timed run;
        {
            voltrix::Game game(options, log);
            auto frame = [&] {
                const auto start = std::chrono::steady_clock::now();
                game.Frame();
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                run.total += seconds;
                run.slowest = std::max(run.slowest, seconds);
                ++run.frames;
                return seconds;
            };
            for (int i = 0; i < kPlayFrames; ++i) frame();
            if (IsPlaying(State())) {
                GUIManager::Instance()->PauseAction();
                GUIManager::Instance()->PauseMenuAction();
            }
            // The game over may come at once: the frame after it is the one that writes the replay.
            run.gameOver = frame();
            for (int i = 0; i < 600 && State() != GameState::GameOver; ++i) run.gameOver = frame();
            if (State() != GameState::GameOver) return state.SkipWithError("the run never ended");
        }
        state.SetIterationTime(run.total);
        timed.total += run.total;
        timed.frames += run.frames;
        timed.slowest = std::max(timed.slowest, run.slowest);
        timed.gameOver = std::max(timed.gameOver, run.gameOver);
        for (const auto& kept : ReplayShelf(ReplayShelf::FolderIn(dir)).Best())
            replayBytes = std::filesystem::file_size(kept.file);
    }
    std::filesystem::remove_all(dir);
    state.counters["mean_frame_us"] = timed.total / static_cast<double>(timed.frames) * 1e6;
    state.counters["slowest_frame_ms"] = timed.slowest * 1e3;
    state.counters["game_over_frame_ms"] = timed.gameOver * 1e3;
    state.counters["replay_kb"] = static_cast<double>(replayBytes) / 1024;
}
BENCHMARK(BM_TenMinuteRun)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
