// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "game/cannons/CannonKind.h"

// The difficulty curve as plain data: which cannons each wave level spawns and
// which scores retune the cannons' AI level. Deciding when the level moves on
// is EnemyManager's job; this class only answers look-ups.
class WaveTable {
public:
    static constexpr int kLastLevel = 51;    // levels 1..kLastLevel have rows
    static constexpr int kAlternatives = 4;  // columns drawn at random per level

    // The wave of `level`, alternative `v`, in spawn order.
    //  - level <= 0: empty (level 0 means "no wave"; negatives are treated alike)
    //  - level > kLastLevel: the fallback wave, whatever v is
    //  - v outside [0, kAlternatives) is clamped into it, so a bad draw still
    //    yields a real wave of that level instead of crashing.
    static const std::vector<CannonKind>& Wave(int level, int v);

    // The wave used for every level above kLastLevel (no alternative drawn).
    static const std::vector<CannonKind>& FallbackWave();

    // The AI level (1..4) that reaching `score` sets on the cannons on screen,
    // or nullopt when that score leaves the AI levels alone.
    static std::optional<int> AILevelForScore(int score);
};
