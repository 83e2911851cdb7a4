// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FlightPlanner.h"

namespace {

// How far the pilot's middle must stay from a beam: its half height and a little.
constexpr float kClear = 1.4f;

float Gap(float y, const Beam& b) { return y < b.low ? b.low - y : (y > b.high ? y - b.high : 0); }

struct DodgeCase {
    std::string name;
    PilotState pilot;
    Beam beam;
    float preferredY;
};

TEST(FlightPlannerTest, ThePlanSteersClearOfABeamBeforeItFiresEvenWhenThePreferredHeightIsInIt) {
    const std::vector<DodgeCase> cases = {
        {"lighting up at the pilot's height", {0, 0}, {-0.2f, 0.2f, 0.7f, 3}, 0},
        {"firing above a rising pilot", {0, 6, true}, {2.5f, 3.5f, 0, 2}, 3},
        {"tracking down onto the pilot", {-4, 0}, {-4.5f, 1, 0.4f, 2.5f}, -2},
        {"under a pilot in upside-down gravity", {2, 0, false, true, 9.81f}, {0, 1, 0.5f, 3}, 0.5f},
    };
    FlightPlanner planner;
    for (const auto& c : cases) {
        const FlightPlan plan = planner.Choose(c.pilot, {c.beam}, c.preferredY, c.preferredY);
        EXPECT_GT(Gap(plan.targetY, c.beam), kClear) << c.name << ": target " << plan.targetY;
        const float preferredCost = planner.Fly(c.pilot, {c.beam}, c.preferredY).cost;
        EXPECT_LT(plan.cost, preferredCost) << c.name;
        // A flight given up on as too dear never looks cheaper than where it gave up.
        EXPECT_GT(planner.Fly(c.pilot, {c.beam}, c.preferredY, preferredCost / 4).cost, preferredCost / 4) << c.name;
    }
}

TEST(FlightPlannerTest, AChasingBeamSettlesWhereThePilotIsAndThePlanLeavesThatHeight) {
    Beam chase{0, 0, 1.2f, 3.2f, true, 0.2f};
    const PilotState still{-1, 0};
    const FlightPlanner planner;
    const FlightPlan plan = planner.Choose(still, {chase}, -1, -1);
    EXPECT_GT(std::abs(plan.targetY - still.y), kClear);
    EXPECT_GT(planner.Fly(still, {chase}, still.y).cost, plan.cost);
}

TEST(FlightPlannerTest, AFastFallTowardsTheGlowIsCaughtAndTheTopIsLeftAlone) {
    const FlightPlanner planner;
    const PilotState falling{planner.extents().bottom + 1, -9};
    EXPECT_TRUE(FlightPlanner::Touch(falling, planner.Choose(falling, {}, 0, 0).targetY));
    const PilotState rising{planner.extents().top - 1, 8, true};
    EXPECT_FALSE(FlightPlanner::Touch(rising, planner.Choose(rising, {}, 0, 0).targetY));
}

TEST(FlightPlannerTest, GravityTurningBackSoonNeverDropsAPilotDivingUpsideDownIntoTheGlow) {
    // Upside down, the thumb drives the pilot down; held through the turn, or begun just before
    // it, a touch leaves the jet pack no boost to catch that speed above the glow.
    const FlightPlanner planner(FlightExtents{-12.6f, 9});
    const float bottom = planner.extents().bottom;
    for (float turnsBackIn : {0.0f, 0.05f, 0.15f, 0.29f})
        for (float vy : {-6.0f, -12.0f, -18.0f})
            for (float target : {bottom, bottom + 1.6f, 0.0f}) {
                const PilotState diving{-6, vy, true, true, 9.81f, 20, 5, turnsBackIn};
                float lowest = diving.y;
                for (int step = 1; step <= 100; ++step)
                    lowest =
                        std::min(lowest, FlightPlanner::HeightAfter(diving, target, 0.02f * static_cast<float>(step)));
                EXPECT_GT(lowest, bottom - 0.5f)
                    << "turning back in " << turnsBackIn << " s at speed " << vy << " for " << target;
            }
    const PilotState diving{-6, -12, true, true, 9.81f, 20, 5, 0.05f};
    const float low = bottom + 1.6f;
    EXPECT_LT(planner.Choose(diving, {}, low, low).cost, 100);
}

TEST(FlightPlannerTest, TheHeightAtTheShotIsTheOneTheFlightReaches) {
    const FlightPlanner planner;
    for (const PilotState& pilot : {PilotState{0, 0}, PilotState{-4, 6, true}, PilotState{3, -2, false, true, 9.81f}})
        for (float target : {-6.0f, 0.0f, 5.0f})
            EXPECT_FLOAT_EQ(FlightPlanner::HeightAfter(pilot, target, FlightPlanner::kShotDelay),
                            planner.Fly(pilot, {}, target).yAtShot)
                << "from " << pilot.y << " to " << target;
}

TEST(FlightPlannerTest, TheChosenFlightIsTheFlightFlownAlone) {
    // The sweep flies its candidates side by side; each must be the flight Fly makes of it. A
    // beam where the pilot is sends the plan to a height the sweep found.
    const FlightPlanner planner;
    const Beam here{-1, 1, 0.2f, 2};
    for (const PilotState& pilot : {PilotState{0, 0}, PilotState{0, -6, true}, PilotState{0, 7, false},
                                    PilotState{0, -9, true, true, 9.81f, 20, 5, 0.4f}}) {
        const FlightPlan plan = planner.Choose(pilot, {here}, 0, 0);
        EXPECT_GT(std::abs(plan.targetY), 1) << "from speed " << pilot.vy;
        EXPECT_EQ(plan.yAtShot, planner.Fly(pilot, {here}, plan.targetY).yAtShot) << "from speed " << pilot.vy;
    }
}

TEST(FlightPlannerTest, TheThumbTouchesBelowItsTargetReckoningWithSpeedAndMirrorsUpsideDown) {
    struct Case {
        PilotState pilot;
        float target;
        bool touch;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 1, true},
        {{0, 0}, -1, false},
        {{0, 5}, 1, false},  // its speed carries it there
        {{0, -5}, -1, true},
        {{0, 0, false, true}, 1, false},
        {{0, 0, false, true}, -1, true},
        // Upside down with gravity about to turn back: off while falling, whatever the target.
        {{0, -5, true, true, 9.81f, 20, 5, 0.1f}, -5, false},
        {{0, -5, false, true, 9.81f, 20, 5, 0}, -5, false},
        {{0, -5, true, true, 9.81f, 20, 5, 1}, -5, true},
        {{0, 5, true, true, 9.81f, 20, 5, 0.1f}, -5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlightPlanner::Touch(c.pilot, c.target), c.touch)
            << "y " << c.pilot.y << " vy " << c.pilot.vy << " reversed " << c.pilot.reversed << " target " << c.target;
}

}  // namespace
