// SPDX-License-Identifier: MIT
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using engine::Random;
using engine::Vec3;

namespace {

// Checks the generator's integer ranges, which leave out the upper end, its float ranges, which
// include both ends, its points in the unit ball and the link from seed to sequence. The tests
// build generators from fixed seeds, so the statistical bounds see the same draws on every run and
// do not fail by chance. Those bounds are loose: they catch a skewed mapping, not small noise.
TEST(Random, IntegerRangeExcludesTheUpperEnd) {
    struct Case {
        int a, b;
    };
    // The last two ranges touch the limits of int: from INT_MAX - 2 only two values may come, and
    // INT_MAX itself must not.
    const Case cases[] = {{0, 2}, {-3, 4}, {10, 11}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++seen[v];
        }
        // Every value shows up, none hogs the draws.
        const int count = c.b - c.a;
        EXPECT_EQ(static_cast<int>(seen.size()), count);
        // The bound is half of an even share: for [-3, 4) that is 2000 / 7 / 2 = 142, so each of
        // the seven values must come up at least 143 times.
        for (const auto& [value, times] : seen) EXPECT_GT(times, 2000 / count / 2) << value;
    }
}

TEST(Random, IntegerRangeSpanningAllIntsAndEmptyRanges) {
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width here is 4294967295, which does not fit in an int.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
    // With nothing to choose from, the first argument comes back, also when the ends are reversed.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float a, b;
    };
    // The width of the range between the two largest floats overflows a float to infinity, hence
    // the isfinite check on each draw.
    const Case cases[] = {
        {0.0f, 1.0f},
        {-2.5f, 7.25f},
        {3.0f, -1.0f},  // reversed ends: still between them
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {0.1f, 0.1f},
    };
    Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << "]");
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        double sum = 0;
        for (int i = 0; i < 5000; ++i) {
            const float v = random.Range(c.a, c.b);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sum += v;
        }
        // Worked out in double, since hi - lo can overflow a float. For [-2.5, 7.25] the mean must
        // lie within 0.4875 of 2.375. The added 1e-6 leaves some room when both ends are equal and
        // half is 0.
        const double mid = (static_cast<double>(lo) + hi) / 2, half = (static_cast<double>(hi) - lo) / 2;
        EXPECT_NEAR(sum / 5000, mid, half * 0.1 + 1e-6);
    }
}

TEST(Random, FloatRangeReachesBothEnds) {
    // Between two neighbouring floats every draw is one of the ends, and both must occur.
    const float a = 1.0f, b = std::nextafter(1.0f, 2.0f);
    Random random(5);
    int lows = 0, highs = 0;
    for (int i = 0; i < 200; ++i) {
        const float v = random.Range(a, b);
        ASSERT_TRUE(v == a || v == b) << v;
        (v == a ? lows : highs)++;
    }
    EXPECT_GT(lows, 0);
    EXPECT_GT(highs, 0);
}

TEST(Random, SameSeedSameNumbers) {
    // Mixes all three kinds of draw on one generator, five floats a round, so a difference in any
    // of them shows in the result.
    auto draw = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-1.0f, 1.0f));
            const Vec3 p = r.InsideUnitSphere();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    Random first(1234), second(1234), other(1235);
    const auto expected = draw(first);
    EXPECT_EQ(draw(second), expected);
    EXPECT_NE(draw(other), expected);
    // Seeding again must drop all state left by the 250 values already drawn.
    first.Seed(1234);
    EXPECT_EQ(draw(first), expected);
}

// Pins the mapping from bits to numbers: a replay recorded with --seed must give the same
// game after a rebuild, so a change here has to be deliberate.
TEST(Random, MappingIsPinnedForAGivenSeed) {
    Random random(2024);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{74, 69, 81, 14, 12, 77, 16, 5}));
    // Drawn after the eight integers from the same generator, so this also pins how much of the
    // sequence they use up.
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.23346524f);
}

TEST(Random, InsideUnitSphereFillsTheBall) {
    Random random(99);
    Vec3 sum;
    int outer = 0, inner = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        const float length = p.Length();
        ASSERT_LE(length, 1.0f);
        // The two counts tell a uniform volume from a uniform radius, which would put about 0.1 of
        // the points in the outer shell and 0.5 in the inner ball.
        outer += length > 0.9f;
        inner += length < 0.5f;
        sum = sum + p;
    }
    // Uniform over the volume: 27.1% of it lies beyond radius 0.9, 12.5% within 0.5.
    EXPECT_NEAR(outer / 20000.0, 0.271, 0.02);
    EXPECT_NEAR(inner / 20000.0, 0.125, 0.02);
    // The points must balance around the centre; a lean to one side would pull the mean away from
    // zero.
    EXPECT_LT((sum * (1.0f / 20000)).Length(), 0.02f);
}

}  // namespace
