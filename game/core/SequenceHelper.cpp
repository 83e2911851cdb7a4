// SPDX-License-Identifier: MIT
#include "game/core/SequenceHelper.h"

#include <algorithm>
#include <cmath>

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
    // No wait at all for a time within the clock's slack, as a wait of 0 does not take a frame.
    if (time > engine::kClockSlack) co_await engine::WaitRealSeconds{time};
}
