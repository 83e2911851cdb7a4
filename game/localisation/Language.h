#pragma once
// The game's text tables, by the language they are written in.
#include <cstdint>

enum class Language : std::int32_t {
    English = 0,
    Portuguese = 1,
    Polish = 2,
    Chinese = 3,
};
