// SPDX-License-Identifier: MIT
// The whole game, headless and started automatically: a scripted thumb keeps the pilot in
// the air by touching and releasing, then lets go.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

class PilotFlightTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 7;
    }
};

TEST_F(PilotFlightTest, ThrustingHoldsThePilotUpForThirtySecondsAndReleasingDropsIt) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20)) << "autostart launches a run";
    PlayerManager& pilot = *PlayerManager::Instance();
    // Cannons are not under test here: shields enough that no laser can end the flight. The
    // glow at the bottom and the top laser still kill, and the pilot must stay clear of both.
    pilot.SetNumberOfForceField(1000000);

    const double start = game.context().time.time;
    float lowest = pilot.PlayerPosition().y, highest = lowest;
    while (game.context().time.time - start < 30 && State() == GameState::Start) {
        Steer(pilot);
        game.Frame();
        lowest = std::min(lowest, pilot.PlayerPosition().y);
        highest = std::max(highest, pilot.PlayerPosition().y);
    }
    ASSERT_EQ(State(), GameState::Start) << "died after " << game.context().time.time - start << " s";
    EXPECT_GT(lowest, -12) << "stayed well above the bottom";
    EXPECT_LT(highest, 12) << "and below the top";

    // Let go with gravity pointing down (a red crystal's turn lasts a few seconds).
    for (int i = 0; i < 60 * 10 && pilot.GravityReversed() && State() == GameState::Start; ++i) {
        Steer(pilot);
        game.Frame();
    }
    ASSERT_FALSE(pilot.GravityReversed());
    Touch(false);
    const float released = pilot.PlayerPosition().y;
    game.RunUntil([&] { return pilot.PlayerPosition().y < released - 10 || State() != GameState::Start; }, 60 * 3);
    EXPECT_LT(pilot.PlayerPosition().y, released - 8) << "fell once released";
}

}  // namespace
