#pragma once
// The frame clock: the one global of the engine besides the scene registry. The frame loop
// writes it; everything else reads it. Tests drive it through FrameLoop with their own deltas.
#include <cstdint>

namespace engine {

struct Time {
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0;          // scaled; the fixed step length inside physics steps
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;  // physics step, in game time
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is clamped (a hitch, a debugger)
    static inline double time = 0;               // game time since start
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline std::uint64_t frameCount = 0;
    static inline bool inFixedStep = false;

    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        time = unscaledTime = realtimeSinceStartup = 0;
        frameCount = 0;
        inFixedStep = false;
    }
};

}  // namespace engine
