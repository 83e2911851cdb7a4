// SPDX-License-Identifier: MIT
// The blurred backdrop in the window at 1080x1920 (SDL's dummy video driver, software drawing):
// a frame of the game view behind an empty full-screen panel, with the backdrop blurred and
// without it. The difference is what the blur costs a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "bench/PlayingGame.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"

namespace {

void BlurredFrame(benchmark::State& state, bool blurred) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    PlayingGame play("voltrix-bench-blur");
    if (!play.Start()) return state.SkipWithError("the run never began");
    auto window = engine::Window::Open("bench", 1080, 1920, false, std::cerr);
    if (!window) return state.SkipWithError("no window on SDL's dummy driver");
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::SceneRenderer::Render(list);
        engine::UIRenderer::Draw(list);
        if (blurred) list.BlurBehind({0, 0, 1080, 1920}, 1);
        list.FillRect({0, 0, 1080, 1920}, {0, 0, 0, 0.3f});  // the panel's own tint
        window->Present(list, engine::Camera::main()->backgroundColor);
    }
}

void BM_FrameWithBlurredBackdrop(benchmark::State& state) { BlurredFrame(state, true); }
void BM_FrameWithoutBackdrop(benchmark::State& state) { BlurredFrame(state, false); }
BENCHMARK(BM_FrameWithBlurredBackdrop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutBackdrop)->Unit(benchmark::kMicrosecond);

}  // namespace
