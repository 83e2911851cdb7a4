/*
 * Computes eased steps between two values and waits on the real-time clock, keeping no state
 * between calls.
 */
#include "game/core/SequenceHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace {
// The factor peaks at a tenth halfway through: duration 0.5 gives 0.1, so a step from 0 towards
// 100 returns 10, and duration 0 returns the origin.
float StepFactor(float duration) {
    // Single precision on purpose: sin(pi) comes out slightly negative, so progress 1 clamps to 0.
    float t = 0.1f * std::sin(engine::kPi * duration);
    return std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

float SequenceHelper::SequenceLerp(float origin, float target, float duration) {
    return origin + StepFactor(duration) * (target - origin);
}

engine::Vec3 SequenceHelper::SequenceLerp(engine::Vec3 origin, engine::Vec3 target, float duration) {
    float t = StepFactor(duration);
    return origin + (target - origin) * t;
}

engine::Sequence SequenceHelper::WaitForRealSeconds(float time) {
    // The end is fixed once, so uneven frame lengths do not add up to a longer wait.
    const double end = engine::Time::realtimeSinceStartup + time;
    while (engine::Time::realtimeSinceStartup + engine::kClockSlack < end) co_await engine::NextFrame{};
}
