// SPDX-License-Identifier: MIT
// A game scene created online over a large analytics log left from offline play: the frames
// from the loading screen until every record has been sent, each timed whole, the slowest of
// them, how many frames of the game scene the sending took, and the slowest menu frame of the
// second after it. The ping goes to a loopback port that accepts,
// the events go to the analytics files only (no address), as a player's machine without a
// server set keeps them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "bench/ListeningPort.h"
#include "engine/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/AnalyticsManager.h"

namespace {

// Plays no game: writes `records` one-entry records as offline games would have left them.
void LeaveABacklog(const std::filesystem::path& dir, int records) {
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.autostart = false;
    std::ostringstream log;
    voltrix::Game game(options, log);
    while (!AnalyticsManager::Instance()) game.Frame(1.0f / 60.0f, 1.0 / 60.0);
    for (int i = 0; i < records; ++i) AnalyticsManager::Instance()->SaveLog(AnalyticsKeys::Cannon, "Static");
    game.Frame(1.0f / 60.0f, 1.0 / 60.0);  // the store commits at the frame's end
}

int RecordsLeft() {
    engine::Preferences* store = PersistenceHelper::Store();
    int left = 0;
    if (store)
        for (const std::string& key : store->Keys()) left += key.rfind("Cannon", 0) == 0;
    return left;
}

void BM_FramesWhileAnAnalyticsBacklogIsSent(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int records = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / "voltrix-bench-analytics-backlog";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        LeaveABacklog(dir, records);
        const ListeningPort port(64);  // answers every ping at once
        voltrix::GameOptions options;
        options.dataDir = dir;
        options.headless = true;
        options.autostart = false;
        options.online.pingAddress = "127.0.0.1";
        options.online.pingPort = port.port();
        std::ostringstream log;
        state.ResumeTiming();
        voltrix::Game game(options, log);
        double slowest = 0, menu = 0;
        long frames = 0;
        bool sent = false;
        // Real frame lengths, as a window's loop passes them; then one more second of the menu.
        auto last = Clock::now();
        for (long after = 0; after < 60;) {
            const auto now = Clock::now();
            const double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            game.Frame(static_cast<float>(dt), dt);
            const double took = std::chrono::duration<double>(Clock::now() - now).count();
            if (!sent) {
                slowest = std::max(slowest, took);
                frames += GameManager::Instance() != nullptr;
                sent = GameManager::Instance() && RecordsLeft() == 0;
            } else {
                menu = std::max(menu, took);
                ++after;
            }
        }
        state.counters["slowest_frame_ms_until_sent"] = slowest * 1000;
        state.counters["game_frames_until_sent"] = static_cast<double>(frames);
        state.counters["slowest_menu_frame_ms_after"] = menu * 1000;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FramesWhileAnAnalyticsBacklogIsSent)
    ->Arg(0)
    ->Arg(900)
    ->Arg(9000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
