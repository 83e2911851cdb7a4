// SPDX-License-Identifier: MIT
#include "game/cannons/WaveTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace {

using KindList = std::vector<CannonKind>;
using LevelRow = std::array<KindList, WaveTable::kAlternatives>;

// Short names keep each wave on one line of the table below; the unnamed namespace keeps names
// this short from clashing with other source files.
constexpr auto S = CannonKind::Static;
constexpr auto SD = CannonKind::StaticDouble;
constexpr auto D = CannonKind::Dynamic;
constexpr auto DD = CannonKind::DynamicDouble;
constexpr auto C = CannonKind::Chasing;

// Built on first use so nothing depends on static initialisation order.
const std::array<LevelRow, WaveTable::kLastLevel + 1>& Levels() {
    // clang-format off
    static const std::array<LevelRow, WaveTable::kLastLevel + 1> levels{{
        //        v = 0 / v = 1 / v = 2 / v = 3
        /*  0 */ {{{}, {}, {}, {}}},
        /*  1 */ {{{S}, {D}, {S, S}, {SD}}},
        /*  2 */ {{{S, S, D}, {S, S, S, S}, {S, DD}, {S, S, SD}}},
        /*  3 */ {{{SD, SD}, {S, S, DD}, {S, D, SD}, {D, D, D}}},
        /*  4 */ {{{S, S, S, SD}, {S, S, D, D}, {S, S, S, S, D}, {S, S, S, S, S, S}}},
        /*  5 */ {{{D, C}, {SD, DD}, {S, S, C}, {S, D, DD}}},
        /*  6 */ {{{S, SD, SD}, {D, D, SD}, {S, S, S, DD}, {S, S, D, SD}}},
        /*  7 */ {{{S, D, D, D}, {S, S, S, S, SD}, {S, S, S, D, D}, {S, S, S, S, S, D}}},
        /*  8 */ {{{D, D}, {S, S, D}, {S, S, S, S}, {C}}},
        /*  9 */ {{{S, DD}, {D, SD}, {S, S, SD}, {S, D, D}}},
        /* 10 */ {{{DD, C}, {S, SD, C}, {S, DD, DD}, {D, D, C}}},
        /* 11 */ {{{D, SD, DD}, {SD, SD, SD}, {S, S, D, C}, {S, S, SD, DD}}},
        /* 12 */ {{{S, D, D, DD}, {S, D, SD, SD}, {D, D, D, SD}, {S, S, S, S, C}}},
        /* 13 */ {{{S, S, S, D, DD}, {S, S, S, SD, SD}, {S, S, D, D, SD}, {S, D, D, D, D}}},
        /* 14 */ {{{D, SD, C}, {D, DD, DD}, {SD, SD, DD}, {S, S, SD, C}}},
        /* 15 */ {{{S, S, DD, DD}, {S, D, D, C}, {S, D, SD, DD}, {D, D, D, DD}}},
        /* 16 */ {{{D, D, SD, SD}, {S, S, S, D, C}, {S, S, S, SD, DD}, {S, S, D, D, DD}}},
        /* 17 */ {{{S, S, D, SD, SD}, {S, D, D, D, SD}, {D, D, D, D, D}, {S, S, S, S, S, C}}},
        /* 18 */ {{{S, S, S, S, D, DD}, {S, S, S, D, D, SD}, {S, S, D, D, D, D}, {D, DD, C}}},
        /* 19 */ {{{SD, C}, {DD, DD}, {S, D, C}, {S, SD, DD}}},
        /* 20 */ {{{D, D, DD}, {D, SD, SD}, {S, S, S, C}, {S, S, D, DD}}},
        /* 21 */ {{{S, S, SD, SD}, {S, D, D, SD}, {D, D, D, D}, {S, S, S, S, DD}}},
        /* 22 */ {{{S, S, S, D, SD}, {S, S, D, D, D}, {S, S, S, S, S, SD}, {S, S, S, S, D, D}}},
        /* 23 */ {{{SD, SD, C}, {SD, DD, DD}, {S, S, DD, C}, {S, D, SD, C}}},
        /* 24 */ {{{S, D, DD, DD}, {S, SD, SD, DD}, {D, D, D, C}, {D, D, SD, DD}}},
        /* 25 */ {{{S, S, S, SD, C}, {S, S, S, DD, DD}, {S, S, D, D, C}, {S, S, D, SD, DD}}},
        /* 26 */ {{{S, D, D, D, DD}, {S, D, D, SD, SD}, {D, D, D, D, SD}, {S, S, S, S, D, C}}},
        /* 27 */ {{{S, S, S, S, SD, DD}, {S, S, S, D, D, DD}, {S, S, D, D, D, SD}, {S, D, D, D, D, D}}},
        /* 28 */ {{{SD, DD, C}, {DD, DD, DD}, {S, D, DD, C}, {S, SD, SD, C}}},
        /* 29 */ {{{S, SD, DD, DD}, {D, D, SD, C}, {D, D, DD, DD}, {D, SD, SD, DD}}},
        /* 30 */ {{{S, S, S, DD, C}, {S, S, D, SD, C}, {S, S, D, DD, DD}, {S, S, SD, SD, DD}}},
        /* 31 */ {{{S, D, D, D, C}, {S, D, D, SD, DD}, {D, D, D, D, DD}, {D, D, D, SD, SD}}},
        /* 32 */ {{{S, S, S, S, SD, C}, {S, S, S, D, D, C}, {S, S, S, D, SD, DD}, {S, S, D, D, D, DD}}},
        /* 33 */ {{{D, D, DD, C}, {D, SD, SD, C}, {D, SD, DD, DD}, {S, S, D, DD, C}}},
        /* 34 */ {{{S, S, SD, SD, C}, {S, S, SD, DD, DD}, {S, D, D, SD, C}, {S, D, D, DD, DD}}},
        /* 35 */ {{{S, D, SD, SD, DD}, {D, D, D, D, C}, {D, D, D, SD, DD}, {S, S, S, S, DD, C}}},
        /* 36 */ {{{S, S, S, D, SD, C}, {S, S, D, D, D, C}, {S, S, D, D, SD, DD}, {S, D, D, D, D, DD}}},
        /* 37 */ {{{S, S, SD, DD, C}, {S, D, D, DD, C}, {S, D, SD, SD, C}, {S, D, SD, DD, DD}}},
        /* 38 */ {{{D, D, D, SD, C}, {D, D, D, DD, DD}, {D, D, SD, SD, DD}, {S, S, S, D, DD, C}}},
        /* 39 */ {{{S, S, D, D, SD, C}, {S, D, D, D, D, C}, {S, D, D, D, SD, DD}, {D, D, D, D, D, DD}}},
        /* 40 */ {{{S, S, S, S, SD, DD}, {S, S, S, D, D, DD}, {S, S, D, D, D, SD}, {S, D, D, D, D, D}}},
        /* 41 */ {{{S, D, D, D, D, SD}, {D, D, D, D, D, D}, {DD, DD, C}, {S, SD, DD, C}}},
        /* 42 */ {{{D, DD, DD, C}, {SD, SD, DD, C}, {S, S, DD, DD, C}, {S, D, SD, DD, C}}},
        /* 43 */ {{{S, SD, SD, DD, DD}, {D, D, D, DD, C}, {D, D, SD, SD, C}, {D, D, SD, DD, DD}}},
        /* 44 */ {{{S, S, S, SD, DD, C}, {S, S, D, D, DD, C}, {S, D, D, D, SD, C}, {D, D, D, D, D, C}}},
        /* 45 */ {{{D, D, D, D, SD, DD}, {SD, DD, DD, C}, {S, D, DD, DD, C}, {S, SD, SD, DD, C}}},
        /* 46 */ {{{D, D, SD, DD, C}, {D, SD, SD, DD, DD}, {S, S, D, SD, DD, C}, {S, D, D, D, DD, C}}},
        /* 47 */ {{{D, D, D, D, SD, C}, {S, SD, DD, DD, C}, {D, D, DD, DD, C}, {D, SD, SD, DD, C}}},
        /* 48 */ {{{D, D, D, D, D, SD}, {S, DD, DD, C}, {D, SD, DD, C}, {SD, SD, DD, DD}}},
        /* 49 */ {{{S, D, D, D, SD, C}, {D, D, D, D, D, C}, {S, D, D, DD, C}, {S, D, SD, SD, C}}},
        /* 50 */ {{{S, D, D, SD, DD, C}, {D, D, D, D, DD, C}, {D, SD, DD, DD, C}, {D, D, D, SD, DD, C}}},
        /* 51 */ {{{SD, SD, DD, DD, C}, {D, SD, DD, DD, C}, {S, D, D, SD, DD, C}, {D, D, D, D, DD, C}}},
    }};
    // clang-format on
    return levels;
}

// One row per AI level, scores in rising order.
constexpr int kAILevel1Scores[] = {3};
// The four score lists share no entry and together hold each multiple of 3 from 3 to 153, 51
// scores in all. The AI level does not simply climb with the score: 24 sets 4, 33 drops back to 3
// and 84 to 2.
constexpr int kAILevel2Scores[] = {6, 9, 84, 87, 90, 93, 96, 105, 108, 135, 138};
constexpr int kAILevel3Scores[] = {12, 15, 18, 21, 33,  36,  39,  42,  45,  48,  51,  54,  69,  72,
                                   75, 78, 81, 99, 102, 111, 114, 117, 126, 129, 132, 141, 150, 153};
constexpr int kAILevel4Scores[] = {24, 27, 30, 57, 60, 63, 66, 120, 123, 144, 147};

// Pairs an AI level with its scores. The span only points at one of the arrays above, so lists of
// 1, 11 and 28 entries fit one type; those arrays need static storage, as they have here, for the
// view to stay valid.
struct AIRow {
    int aiLevel;
    std::span<const int> scores;
};

// Searched from top to bottom, so a score listed twice would get the lower AI level. A new score
// array has no effect until it has a row here.
constexpr AIRow kAIRows[] = {
    {1, kAILevel1Scores},
    {2, kAILevel2Scores},
    {3, kAILevel3Scores},
    {4, kAILevel4Scores},
};

}  // namespace

// Levels past the end go to the fallback before v is looked at; then both indices are limited to
// the table. Wave(5, 9) reads row 5, column 3 and gives {S, D, DD}; Wave(-2, 1) reads row 0, whose
// lists are empty. The reference points into a static table, so it stays valid after the call.
const std::vector<CannonKind>& WaveTable::Wave(int level, int v) {
    if (level > kLastLevel) {
        return FallbackWave();
    }
    // Only a lower limit is needed, because levels above kLastLevel have already returned. The
    // empty row 0 also lets level n sit at index n without an offset.
    const int row = std::max(level, 0);
    // The upper limit of std::clamp is inclusive, hence the - 1: v = 4 becomes 3 and v = -1
    // becomes 0. Neither index can be negative now, so the casts below cannot wrap.
    const int column = std::clamp(v, 0, kAlternatives - 1);
    return Levels()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Built once, on the first call. The list equals alternative 0 of level 4, so the waves after
// level 51 have four cannons where that level's have five or six.
const std::vector<CannonKind>& WaveTable::FallbackWave() {
    static const KindList fallback{S, S, S, SD};
    return fallback;
}

// Looks for an exact match, not a threshold: 12 gives 3, while 13 and anything above 153 give
// nullopt. A score that goes straight from 11 to 13 never matches the entry for 12.
std::optional<int> WaveTable::AILevelForScore(int score) {
    for (const AIRow& row : kAIRows) {
        if (std::find(row.scores.begin(), row.scores.end(), score) != row.scores.end()) {
            return row.aiLevel;
        }
    }
    return std::nullopt;
}
