// SPDX-License-Identifier: MIT
// The frame a player gets, during autopilot play at wave levels 1, 10, 30 and 51: the logic
// and physics alone (every phase of the frame but drawing and painting, by the frame's own
// phase clock), and the whole frame (logic, physics, the draw list filled from the scene,
// interface included, and the null painter's walk), each with the heap allocations a
// steady-state frame makes.
#include <benchmark/benchmark.h>

#include "bench/AutopilotPlay.h"
#include "bench/WholeFrames.h"

namespace {

void Levels(benchmark::internal::Benchmark* b) {
    for (int level : {1, 10, 30, 51}) b->Arg(level);
}

// The frame's phases up to its drawing.
double LogicSeconds(const engine::FramePhases& phases) {
    const auto& last = phases.LastFrame();
    double seconds = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(engine::FramePhase::Render); ++i) seconds += last[i];
    return seconds;
}

void BM_LogicAndPhysics(benchmark::State& state) {
    AutopilotPlay play(static_cast<int>(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the autopilot never reached the level");
    engine::FramePhases& phases = play.game().phases();
    phases.SetTiming(true);
    long allocations = 0;
    for (auto _ : state) {
        play.Steer();
        const long before = bench::AllocationsSoFar();
        play.game().Frame();
        allocations += bench::AllocationsSoFar() - before;
        state.SetIterationTime(LogicSeconds(phases));
    }
    phases.SetTiming(false);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
    state.counters["level"] = AutopilotPlay::Level();
}
BENCHMARK(BM_LogicAndPhysics)->Apply(Levels)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeFrame(benchmark::State& state) {
    AutopilotPlay play(static_cast<int>(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the autopilot never reached the level");
    bench::MeasureWholeFrames(state, play.game(), [&] { play.Steer(); });
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
    state.counters["level"] = AutopilotPlay::Level();
}
BENCHMARK(BM_WholeFrame)->Apply(Levels)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
