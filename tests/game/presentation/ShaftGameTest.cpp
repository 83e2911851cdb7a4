// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "game/cannons/EnemyType.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

// Whole games with a fixed seed check the shaft in the real scene, where no test code wires the
// pieces. The first follows the intro into play and compares the platform, the glow, the speeds
// and the markers' height on both sides of it. The second gives no input and lets the game run to
// its end to see what killed the pilot.
class ShaftGameTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 3;
        options.tracePath = (dir / "trace.jsonl").string();
    }
};

TEST_F(ShaftGameTest, AfterTheIntroThePlatformIsGoneTheGlowIsOnAndTheShaftScrollsAtItsDefaultSpeeds) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Intro; }, 60 * 10));
    EnvironmentManager& env = *EnvironmentManager::Instance();
    ASSERT_NE(env.basePlatform, nullptr);
    ASSERT_NE(env.laserGlow, nullptr);
    EXPECT_TRUE(env.basePlatform->activeSelf());
    EXPECT_FALSE(env.laserGlow->activeSelf()) << "no glow before the platform breaks";
    // Read during the intro, this height serves twice: it must be unchanged when play starts, and
    // it is the base for the distance scrolled afterwards.
    const float markers = env.score->transform().position().y;
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 10));
    EXPECT_FLOAT_EQ(env.score->transform().position().y, markers) << "the intro holds the world still";
    // Seventy frames let the platform's fall finish, and at -8 a second they move the markers
    // about 9.3 units, so the check for more than 8 below has some room.
    game.RunFrames(70);
    EXPECT_FALSE(env.basePlatform->activeSelf());
    EXPECT_TRUE(env.laserGlow->activeSelf());
    EXPECT_FLOAT_EQ(env.frontStructureSpeed, -3);
    EXPECT_FLOAT_EQ(env.middleStructureSpeed, -2);
    EXPECT_FLOAT_EQ(env.backStructureSpeed, -1);
    EXPECT_FLOAT_EQ(env.scoreSpeed, -8);
    EXPECT_LT(env.score->transform().position().y, markers - 8);
}

TEST_F(ShaftGameTest, LeftAloneTheAutostartedPilotFallsIntoTheLaserGlowAndTheGameEnds) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 30));
    // The cause matters as much as the end: a cannon's hit would also end the game, but would not
    // show that an idle pilot falls into the glow.
    EXPECT_EQ(PlayerManager::Instance()->KilledBy(), EnemyType::LaserGlow);
}

}  // namespace
