// The frame a player gets, during autopilot play at wave levels 1, 10, 30 and 51: the logic
// and physics alone, and the whole frame (logic, physics and the draw list filled from the
// scene, interface included), each with the heap allocations a steady-state frame makes.
#include <benchmark/benchmark.h>

#include "bench/AutopilotPlay.h"
#include "bench/WholeFrames.h"

namespace {

void Levels(benchmark::internal::Benchmark* b) {
    for (int level : {1, 10, 30, 51}) b->Arg(level);
}

void BM_LogicAndPhysics(benchmark::State& state) {
    AutopilotPlay play(static_cast<int>(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the autopilot never reached the level");
    bench::MeasureFrames(state, [&] { play.Steer(); }, [&] { play.game().Frame(); });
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
