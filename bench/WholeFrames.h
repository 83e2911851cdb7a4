// SPDX-License-Identifier: MIT
#pragma once
// The measured loop of the frame benchmarks. Each iteration gives the player's input for the
// frame (`steer`, untimed: a person's thumb costs the game nothing), then times `frame` alone
// with a steady clock and reports the heap allocations it made (`allocs_per_frame`). The
// benchmarks that use it are registered with UseManualTime(): pausing and resuming the
// library's timers twice a frame costs clock syscalls that would otherwise land in a
// measurement of a few tens of microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "app/Game.h"
#include "bench/AllocationCounter.h"

namespace bench {

template <class Steer, class Frame>
void MeasureFrames(benchmark::State& state, Steer steer, Frame frame) {
    using Clock = std::chrono::steady_clock;
    long allocations = 0;
    for (auto _ : state) {
        steer();
        const long before = AllocationsSoFar();
        const auto start = Clock::now();
        frame();
        const auto end = Clock::now();
        allocations += AllocationsSoFar() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// One frame of the game, its draw list filled from the scene (interface included) and handed
// to its painter; also reports the draw list's length (`draw_commands`).
template <class Steer>
void MeasureWholeFrames(benchmark::State& state, voltrix::Game& game, Steer steer) {
    std::size_t commands = 0;
    MeasureFrames(state, steer, [&] {
        game.Frame();
        commands += game.drawList().Commands().size();
    });
    state.counters["draw_commands"] = static_cast<double>(commands) / static_cast<double>(state.iterations());
}

}  // namespace bench
