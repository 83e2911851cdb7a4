#pragma once
#include <cstdint>

// The music tracks. The other tracks (the menus') join this list with their screens.
enum class Music : int32_t {
    Gameplay = 0,
};
