// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// What killed the pilot. Only LaserGlow is ever recorded; Static doubles as "not yet set".
enum class EnemyType : int32_t {
    Static = 0,
    StaticDouble = 1,
    Dynamic = 2,
    DynamicDouble = 3,
    Chasing = 4,
    LaserGlow = 5,
};
