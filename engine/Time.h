// SPDX-License-Identifier: MIT
#pragma once
// A game's frame clock, its engine context's (context().time). The frame loop writes it;
// everything else reads it. Tests drive it through FrameLoop with their own deltas.
#include <cstdint>

namespace engine {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0;  // scaled; the fixed step length inside physics steps
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;          // physics step, in game time
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is clamped (a hitch, a debugger)
    double time = 0;                       // game time since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
