#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "game/cannons/EnemyType.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/EnvironmentManager.h"

namespace {

class ShaftGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("voltrix-shaft-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        options.dataDir = dir;
        options.headless = true;
        options.autostart = true;
        options.seed = 3;
        options.tracePath = (dir / "trace.jsonl").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static GameState State() {
        auto* gm = GameManager::Instance();
        return gm ? gm->CurrentGameState() : GameState::MainMenu;
    }
    std::filesystem::path dir;
    voltrix::GameOptions options;
    std::ostringstream log;
};

TEST_F(ShaftGameTest, AfterTheIntroThePlatformIsGoneTheGlowIsOnAndTheShaftScrollsAtItsDefaultSpeeds) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Intro; }, 60 * 10));
    EnvironmentManager& env = *EnvironmentManager::Instance();
    ASSERT_NE(env.basePlatform, nullptr);
    ASSERT_NE(env.laserGlow, nullptr);
    EXPECT_TRUE(env.basePlatform->activeSelf());
    EXPECT_FALSE(env.laserGlow->activeSelf()) << "no glow before the platform breaks";
    const float markers = env.score->transform().position().y;
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 10));
    EXPECT_FLOAT_EQ(env.score->transform().position().y, markers) << "the intro holds the world still";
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
    EXPECT_EQ(PlayerManager::Instance()->KilledBy(), EnemyType::LaserGlow);
}

}  // namespace
