// SPDX-License-Identifier: MIT
// The loading screen while the connectivity check waits out an unanswered ping: every frame,
// drawing included, runs at its usual cost, and the game comes once the 2.0 s have passed. The
// ping goes to a loopback port whose listener never accepts and whose queue is full, so the
// connect is never answered, as with a server that has gone silent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "bench/ListeningPort.h"
#include "game/core/GameManager.h"
#include "game/services/OnlineStartup.h"

namespace {

// A listener whose accept queue is filled by connections nobody accepts.
class SilentPort {
public:
    SilentPort() {
        for (int i = 0; i < 4; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(fd, reinterpret_cast<const sockaddr*>(&listener_.address()), sizeof(sockaddr_in));
            fillers_.push_back(fd);
        }
    }
    ~SilentPort() {
        for (int fd : fillers_) close(fd);
    }
    int port() const { return listener_.port(); }

private:
    ListeningPort listener_{0};
    std::vector<int> fillers_;
};

void BM_LoadingScreenFrameWhileThePingGoesUnanswered(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto dir = std::filesystem::temp_directory_path() / "voltrix-bench-loading-wait";
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        SilentPort silent;
        voltrix::GameOptions options;
        options.dataDir = dir;
        options.headless = true;
        options.online.pingAddress = "127.0.0.1";
        options.online.pingPort = silent.port();
        std::ostringstream log;
        voltrix::Game game(options, log);
        double slowest = 0;
        double waited = 0;
        long frames = 0;
        const auto start = Clock::now();
        // Real frame lengths, as a window's loop passes them, until the game scene is there.
        auto last = start;
        while (!GameManager::Instance()) {
            const auto now = Clock::now();
            const double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            game.Frame(static_cast<float>(dt), dt);
            if (game.onlineStartup().Finished()) continue;  // the wait is over; the scene is coming
            slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - now).count());
            ++frames;
            waited = std::chrono::duration<double>(Clock::now() - start).count();
        }
        state.counters["frames_while_waiting"] = static_cast<double>(frames);
        state.counters["seconds_waiting"] = waited;
        state.counters["seconds_to_game"] = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["mean_frame_ms"] = waited * 1000 / static_cast<double>(frames);
        state.counters["slowest_frame_ms_while_waiting"] = slowest * 1000;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadingScreenFrameWhileThePingGoesUnanswered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
