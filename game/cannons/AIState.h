// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The phase of a cannon pattern. Disappearing is final: once set, only recycling ends it.
enum class AIState : int32_t {
    Appearing = 0,
    Moving = 1,
    Engaging = 2,
    Shooting = 3,
    Disengaging = 4,
    Disappearing = 5,
};
