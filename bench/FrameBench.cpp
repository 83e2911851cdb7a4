// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

// Times one 60 Hz frame over 1000 objects, each with an update adding the frame time to `angle`
// and an endless sequence halving it, so the value stays bounded.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += context().time.deltaTime; }
};

// Never finishes: each resume halves once and suspends, and `s` is held by reference, so the
// component must outlive the sequence.
engine::Sequence Tick(Spinner& s) {
    for (;;) {
        s.angle *= 0.5f;
        co_await engine::NextFrame{};
    }
}

void BM_FrameWith1000ComponentsAndSequences(benchmark::State& state) {
    engine::Context context;
    engine::SceneManager::Open(context);
    engine::FrameLoop loop(context);
    for (int i = 0; i < 1000; ++i) {
        auto& s = engine::GameObject::Create("spinner").AddComponent<Spinner>();
        s.StartSequence(Tick(s));
    }
    // One untimed frame keeps first-frame work out of the measurement.
    loop.Frame(1.0f / 60.0f);
    for (auto _ : state) loop.Frame(1.0f / 60.0f);
    engine::SceneManager::Shutdown();
}
BENCHMARK(BM_FrameWith1000ComponentsAndSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
