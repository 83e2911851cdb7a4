// SPDX-License-Identifier: MIT
#include "game/cannons/WaveTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The level table written out a second time, the way the design writes it
// ("2 S + D" = S, S, D), so a slip in the code's expanded lists shows up as a
// mismatch instead of being copied into the expectation.
namespace {

using Kinds = std::vector<CannonKind>;

// Checks the wave table and the AI level lookup against copies kept here as short text. Each wave
// text is parsed into an ordered list of cannon kinds and compared with what the table returns for
// the same level and draw. The score lists are parsed into a map that is compared with the lookup
// over a range of scores. Further tests cover what lies outside the table: levels at or below
// zero, levels past the last, draws beyond the columns and scores without an entry.
struct LevelRow {
    int level;
    // One column for each draw v from 0 to 3. The tests index this array up to
    // WaveTable::kAlternatives - 1, so its length has to change together with that constant.
    const char* waves[4];
};

// clang-format off
const LevelRow kExpectedLevels[] = {
    {1, {"S", "D", "2 S", "SD"}},
    {2, {"2 S + D", "4 S", "S + DD", "2 S + SD"}},
    {3, {"2 SD", "2 S + DD", "S + D + SD", "3 D"}},
    {4, {"3 S + SD", "2 S + 2 D", "4 S + D", "6 S"}},
    {5, {"D + C", "SD + DD", "2 S + C", "S + D + DD"}},
    {6, {"S + 2 SD", "2 D + SD", "3 S + DD", "2 S + D + SD"}},
    {7, {"S + 3 D", "4 S + SD", "3 S + 2 D", "5 S + D"}},
    {8, {"2 D", "2 S + D", "4 S", "C"}},
    {9, {"S + DD", "D + SD", "2 S + SD", "S + 2 D"}},
    {10, {"DD + C", "S + SD + C", "S + 2 DD", "2 D + C"}},
    {11, {"D + SD + DD", "3 SD", "2 S + D + C", "2 S + SD + DD"}},
    {12, {"S + 2 D + DD", "S + D + 2 SD", "3 D + SD", "4 S + C"}},
    {13, {"3 S + D + DD", "3 S + 2 SD", "2 S + 2 D + SD", "S + 4 D"}},
    {14, {"D + SD + C", "D + 2 DD", "2 SD + DD", "2 S + SD + C"}},
    {15, {"2 S + 2 DD", "S + 2 D + C", "S + D + SD + DD", "3 D + DD"}},
    {16, {"2 D + 2 SD", "3 S + D + C", "3 S + SD + DD", "2 S + 2 D + DD"}},
    {17, {"2 S + D + 2 SD", "S + 3 D + SD", "5 D", "5 S + C"}},
    {18, {"4 S + D + DD", "3 S + 2 D + SD", "2 S + 4 D", "D + DD + C"}},
    {19, {"SD + C", "2 DD", "S + D + C", "S + SD + DD"}},
    {20, {"2 D + DD", "D + 2 SD", "3 S + C", "2 S + D + DD"}},
    {21, {"2 S + 2 SD", "S + 2 D + SD", "4 D", "4 S + DD"}},
    {22, {"3 S + D + SD", "2 S + 3 D", "5 S + SD", "4 S + 2 D"}},
    {23, {"2 SD + C", "SD + 2 DD", "2 S + DD + C", "S + D + SD + C"}},
    {24, {"S + D + 2 DD", "S + 2 SD + DD", "3 D + C", "2 D + SD + DD"}},
    {25, {"3 S + SD + C", "3 S + 2 DD", "2 S + 2 D + C", "2 S + D + SD + DD"}},
    {26, {"S + 3 D + DD", "S + 2 D + 2 SD", "4 D + SD", "4 S + D + C"}},
    {27, {"4 S + SD + DD", "3 S + 2 D + DD", "2 S + 3 D + SD", "S + 5 D"}},
    {28, {"SD + DD + C", "3 DD", "S + D + DD + C", "S + 2 SD + C"}},
    {29, {"S + SD + 2 DD", "2 D + SD + C", "2 D + 2 DD", "D + 2 SD + DD"}},
    {30, {"3 S + DD + C", "2 S + D + SD + C", "2 S + D + 2 DD", "2 S + 2 SD + DD"}},
    {31, {"S + 3 D + C", "S + 2 D + SD + DD", "4 D + DD", "3 D + 2 SD"}},
    {32, {"4 S + SD + C", "3 S + 2 D + C", "3 S + D + SD + DD", "2 S + 3 D + DD"}},
    {33, {"2 D + DD + C", "D + 2 SD + C", "D + SD + 2 DD", "2 S + D + DD + C"}},
    {34, {"2 S + 2 SD + C", "2 S + SD + 2 DD", "S + 2 D + SD + C", "S + 2 D + 2 DD"}},
    {35, {"S + D + 2 SD + DD", "4 D + C", "3 D + SD + DD", "4 S + DD + C"}},
    {36, {"3 S + D + SD + C", "2 S + 3 D + C", "2 S + 2 D + SD + DD", "S + 4 D + DD"}},
    {37, {"2 S + SD + DD + C", "S + 2 D + DD + C", "S + D + 2 SD + C", "S + D + SD + 2 DD"}},
    {38, {"3 D + SD + C", "3 D + 2 DD", "2 D + 2 SD + DD", "3 S + D + DD + C"}},
    {39, {"2 S + 2 D + SD + C", "S + 4 D + C", "S + 3 D + SD + DD", "5 D + DD"}},
    {40, {"4 S + SD + DD", "3 S + 2 D + DD", "2 S + 3 D + SD", "S + 5 D"}},
    {41, {"S + 4 D + SD", "6 D", "2 DD + C", "S + SD + DD + C"}},
    {42, {"D + 2 DD + C", "2 SD + DD + C", "2 S + 2 DD + C", "S + D + SD + DD + C"}},
    {43, {"S + 2 SD + 2 DD", "3 D + DD + C", "2 D + 2 SD + C", "2 D + SD + 2 DD"}},
    {44, {"3 S + SD + DD + C", "2 S + 2 D + DD + C", "S + 3 D + SD + C", "5 D + C"}},
    {45, {"4 D + SD + DD", "SD + 2 DD + C", "S + D + 2 DD + C", "S + 2 SD + DD + C"}},
    {46, {"2 D + SD + DD + C", "D + 2 SD + 2 DD", "2 S + D + SD + DD + C", "S + 3 D + DD + C"}},
    {47, {"4 D + SD + C", "S + SD + 2 DD + C", "2 D + 2 DD + C", "D + 2 SD + DD + C"}},
    {48, {"5 D + SD", "S + 2 DD + C", "D + SD + DD + C", "2 SD + 2 DD"}},
    {49, {"S + 3 D + SD + C", "5 D + C", "S + 2 D + DD + C", "S + D + 2 SD + C"}},
    {50, {"S + 2 D + SD + DD + C", "4 D + DD + C", "D + SD + 2 DD + C", "3 D + SD + DD + C"}},
    {51, {"2 SD + 2 DD + C", "D + SD + 2 DD + C", "S + 2 D + SD + DD + C", "4 D + DD + C"}},
};
// clang-format on

const char* const kExpectedFallback = "3 S + SD";

// The scores at which this AI level is set, separated by commas. They are single values, not the
// ends of ranges: level 2 is set at 9 and again at 84, with other levels between.
struct AIRow {
    int aiLevel;
    const char* scores;
};

const AIRow kExpectedAILevels[] = {
    {1, "3"},
    {2, "6, 9, 84, 87, 90, 93, 96, 105, 108, 135, 138"},
    {3,
     "12, 15, 18, 21, 33, 36, 39, 42, 45, 48, 51, 54, 69, 72, 75, 78, 81, 99, 102, 111, "
     "114, 117, 126, 129, 132, 141, 150, 153"},
    {4, "24, 27, 30, 57, 60, 63, 66, 120, 123, 144, 147"},
};

// The whole token has to match, so "SD" is not taken for "S". An unknown token gives an empty
// result, which lets ParseWave report it together with the text it came from.
std::optional<CannonKind> KindFromLegend(const std::string& token) {
    if (token == "S") return CannonKind::Static;
    if (token == "SD") return CannonKind::StaticDouble;
    if (token == "D") return CannonKind::Dynamic;
    if (token == "DD") return CannonKind::DynamicDouble;
    if (token == "C") return CannonKind::Chasing;
    return std::nullopt;
}

// "2 S + D" -> {S, S, D}; "none" -> {}. A malformed term fails the test.
Kinds ParseWave(const std::string& text) {
    Kinds kinds;
    if (text == "none") {
        return kinds;
    }
    std::istringstream in(text);
    std::string term;
    // Splitting "2 S + D" at the plus gives "2 S " and " D"; the word extraction below drops the
    // blanks around them.
    while (std::getline(in, term, '+')) {
        std::istringstream words(term);
        std::string first, second, extra;
        // The third word is read only to detect a term with too much in it, such as "2 S D" where
        // a plus was forgotten.
        words >> first >> second >> extra;
        int count = 1;
        std::string token = first;
        // Two words are a count and a kind, one word is a kind taken once. A count typed without
        // its blank, as in "2S", stays one token, matches no kind and is reported.
        if (!second.empty()) {
            count = std::stoi(first);
            token = second;
        }
        const auto kind = KindFromLegend(token);
        // The count is checked before it is converted to an unsigned size below, where a negative
        // one would become huge. After a failure the remaining terms are still parsed, so one run
        // reports each bad term.
        if (!kind || !extra.empty() || count < 1) {
            ADD_FAILURE() << "bad wave term '" << term << "' in '" << text << "'";
            continue;
        }
        kinds.insert(kinds.end(), static_cast<std::size_t>(count), *kind);
    }
    return kinds;
}

// Turns the lists into a lookup from score to AI level. A score entered twice would otherwise pass
// unseen, because emplace keeps the first entry; its false result is what reveals the duplicate.
// The blank after each comma does no harm, as std::stoi skips leading blanks.
std::map<int, int> ExpectedAILevelByScore() {
    std::map<int, int> byScore;
    for (const AIRow& row : kExpectedAILevels) {
        std::istringstream in(row.scores);
        std::string score;
        while (std::getline(in, score, ',')) {
            const bool fresh = byScore.emplace(std::stoi(score), row.aiLevel).second;
            EXPECT_TRUE(fresh) << "score " << score << " listed twice";
        }
    }
    return byScore;
}

}  // namespace

// The comparison covers order as well as content: "S + D" and "D + S" are different vectors. With
// 51 levels and four draws, 204 waves are compared.
TEST(WaveTableTest, EveryLevelAndDrawMatchesTheLevelTable) {
    // Guard the transcription itself: one row per level, none skipped.
    ASSERT_EQ(std::size(kExpectedLevels), static_cast<std::size_t>(WaveTable::kLastLevel));
    for (std::size_t i = 0; i < std::size(kExpectedLevels); ++i) {
        ASSERT_EQ(kExpectedLevels[i].level, static_cast<int>(i) + 1);
    }

    for (const LevelRow& row : kExpectedLevels) {
        for (int v = 0; v < WaveTable::kAlternatives; ++v) {
            SCOPED_TRACE("level " + std::to_string(row.level) + ", v = " + std::to_string(v) + ": " + row.waves[v]);
            EXPECT_EQ(WaveTable::Wave(row.level, v), ParseWave(row.waves[v]));
        }
    }
}

TEST(WaveTableTest, WavesHoldOneToSixCannons) {
    std::size_t largest = 0;
    for (int level = 1; level <= WaveTable::kLastLevel; ++level) {
        for (int v = 0; v < WaveTable::kAlternatives; ++v) {
            const auto size = WaveTable::Wave(level, v).size();
            EXPECT_GE(size, 1u) << "level " << level << ", v = " << v;
            largest = std::max(largest, size);
        }
    }
    // The largest size must be reached, not just respected. Level 4 does so with "6 S", and level
    // 46 with "2 S + D + SD + DD + C", 2 + 1 + 1 + 1 + 1 = 6.
    EXPECT_EQ(largest, 6u);
}

// The level decides before the draw is looked at: draws inside and outside the columns give the
// same empty wave.
TEST(WaveTableTest, LevelZeroAndBelowSpawnNothing) {
    for (int level : {0, -1, INT_MIN}) {
        for (int v : {0, 1, 2, 3, -1, 4}) {
            EXPECT_TRUE(WaveTable::Wave(level, v).empty()) << "level " << level << ", v = " << v;
        }
    }
}

// The fallback is S, S, S, SD for any level past the last. INT_MAX is among the levels and the
// draws because arithmetic on either could overflow there.
TEST(WaveTableTest, AboveTheLastLevelTheFallbackWaveIgnoresTheDraw) {
    const Kinds fallback = ParseWave(kExpectedFallback);
    EXPECT_EQ(WaveTable::FallbackWave(), fallback);
    for (int level : {WaveTable::kLastLevel + 1, WaveTable::kLastLevel + 2, 100, INT_MAX}) {
        for (int v : {0, 1, 2, 3, -1, 4, INT_MAX}) {
            EXPECT_EQ(WaveTable::Wave(level, v), fallback) << "level " << level << ", v = " << v;
        }
    }
}

TEST(WaveTableTest, ADrawOutsideTheColumnsIsClampedToTheNearestColumn) {
    // Level 1 has four different columns, so a wrong clamp cannot hide.
    struct Case {
        int v;
        int column;
    };
    for (const Case c : {Case{-1, 0}, Case{INT_MIN, 0}, Case{4, 3}, Case{INT_MAX, 3}}) {
        EXPECT_EQ(WaveTable::Wave(1, c.v), WaveTable::Wave(1, c.column)) << "v = " << c.v;
        // The same clamp is checked on the last row, where a draw of 4 taken as it stands would
        // point past the end of the table's rows.
        EXPECT_EQ(WaveTable::Wave(WaveTable::kLastLevel, c.v), WaveTable::Wave(WaveTable::kLastLevel, c.column))
            << "v = " << c.v;
    }
}

TEST(WaveTableTest, OnlyTheListedScoresSetAnAILevel) {
    const std::map<int, int> expected = ExpectedAILevelByScore();
    // The range runs past both ends of the list and covers the gaps inside it, so a lookup that
    // gave a score such as 10 the level of its neighbour 9 would fail.
    for (int score = -3; score <= 400; ++score) {
        const auto found = expected.find(score);
        const std::optional<int> want = found == expected.end() ? std::nullopt : std::optional<int>(found->second);
        EXPECT_EQ(WaveTable::AILevelForScore(score), want) << "score " << score;
    }
    for (int score : {INT_MIN, INT_MAX}) {
        EXPECT_EQ(WaveTable::AILevelForScore(score), std::nullopt) << "score " << score;
    }
}

TEST(WaveTableTest, EveryMultipleOfThreeUpTo153AndNothingElseHasAnAILevel) {
    // A second, independent reading of the same table: the curve promises an
    // entry at each of 3, 6, ..., 153, which catches a score dropped or mistyped
    // in both transcriptions alike.
    for (int score = 0; score <= 200; ++score) {
        // Only the presence of an entry is checked here; the previous test compares the levels
        // themselves.
        const bool listed = score >= 3 && score <= 153 && score % 3 == 0;
        EXPECT_EQ(WaveTable::AILevelForScore(score).has_value(), listed) << "score " << score;
    }
    // 153 / 3 = 51 entries. The count also covers this copy of the lists, which the loop above
    // does not read.
    EXPECT_EQ(ExpectedAILevelByScore().size(), 51u);
}
