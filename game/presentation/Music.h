// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The music tracks, in the order the music table holds them.
enum class Music : int32_t {
    Menu = 0,
    Gameplay = 1,
};
