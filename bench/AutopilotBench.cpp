// SPDX-License-Identifier: MIT
// The autopilot's own thinking in a frame (what it reads of the game, its forecast of the
// beams, its flight plan and its thumb), during its play held at wave levels 10, 30 and 51.
// The game's frame runs between, untimed: it is what BM_LogicAndPhysics measures. Headless,
// both make up the frame of an autopilot game.
#include <benchmark/benchmark.h>

#include "bench/AutopilotPlay.h"
#include "bench/WholeFrames.h"

namespace {

void BM_AutopilotThinking(benchmark::State& state) {
    AutopilotPlay play(static_cast<int>(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the autopilot never reached the level");
    bench::MeasureFrames(
        state, [&] { play.game().Frame(); }, [&] { play.Steer(); });
    if (!PlayingGame::Playing()) state.SkipWithError("the run ended during the measurement");
    state.counters["level"] = AutopilotPlay::Level();
}
BENCHMARK(BM_AutopilotThinking)->Arg(10)->Arg(30)->Arg(51)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
