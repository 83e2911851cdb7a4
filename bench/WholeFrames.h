#pragma once
// The measured loop of the whole-frame benchmarks: each iteration times one frame of the game
// and the draw list filled from the scene, with `steer` (the player's input for that frame)
// outside the timing, and reports the heap allocations the timed part made (`allocs_per_frame`)
// and the draw list's length (`draw_commands`).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "app/Game.h"
#include "bench/AllocationCounter.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

namespace bench {

template <class Steer>
void MeasureWholeFrames(benchmark::State& state, voltrix::Game& game, Steer steer) {
    engine::DrawList list;
    long allocations = 0;
    std::size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        steer();
        const long before = AllocationsSoFar();
        state.ResumeTiming();
        game.Frame();
        list.Clear();
        engine::SceneRenderer::Render(list);
        state.PauseTiming();
        allocations += AllocationsSoFar() - before;
        commands += list.Commands().size();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["draw_commands"] = static_cast<double>(commands) / frames;
}

}  // namespace bench
