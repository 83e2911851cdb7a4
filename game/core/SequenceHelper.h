// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Math.h"
#include "engine/Sequence.h"

class SequenceHelper {
public:
    // One easing step towards `target`; `duration` is the elapsed fraction of the animation.
    static float SequenceLerp(float origin, float target, float duration);
    static engine::Vec3 SequenceLerp(engine::Vec3 origin, engine::Vec3 target, float duration);
    // Ends once `time` seconds of real time have passed, whatever the time scale.
    static engine::Sequence WaitForRealSeconds(float time);
};
