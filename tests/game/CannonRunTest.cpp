// Whole seeded runs, headless: the cannons as the game scene places them, against a pilot
// that a scripted thumb keeps at mid-height.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/EnemyType.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "support/CannonKind.h"

namespace {

constexpr engine::Vec2 kThumb{540, 700};

class CannonRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("voltrix-cannons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.dataDir = dir;
        options.headless = true;
        options.autostart = true;
        options.seed = 11;
        options.tracePath = (dir / "trace.jsonl").string();
    }
    void TearDown() override {
        if (touching) engine::Input::PointerUp(1, kThumb);
        std::filesystem::remove_all(dir);
    }

    static GameState State() {
        auto* game = GameManager::Instance();
        return game ? game->CurrentGameState() : GameState::MainMenu;
    }
    // Touches while the pilot is below the middle of the screen (allowing for its speed).
    void Steer(PlayerManager& pilot) {
        const float y = pilot.PlayerPosition().y;
        const float vy = pilot.Body() ? pilot.Body()->velocity().y : 0;
        const bool wantUp = y + 0.4f * vy < 0;
        const bool touch = pilot.GravityReversed() ? !wantUp : wantUp;
        if (touch && !touching) engine::Input::PointerDown(1, kThumb);
        if (!touch && touching) engine::Input::PointerUp(1, kThumb);
        touching = touch;
    }
    std::string Trace() const {
        std::ifstream in(dir / "trace.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir;
    voltrix::GameOptions options;
    std::ostringstream log;
    bool touching = false;
};

TEST_F(CannonRunTest, APilotHoldingMidHeightIsKilledByALaserWithinTwoMinutes) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
    PlayerManager& pilot = *PlayerManager::Instance();
    const double start = engine::Time::time;
    while (engine::Time::time - start < 120 && State() != GameState::GameOver) {
        Steer(pilot);
        game.Frame();
    }
    ASSERT_EQ(State(), GameState::GameOver) << "alive after two minutes";
    EXPECT_NE(pilot.KilledBy(), EnemyType::LaserGlow) << "not the glow at the bottom";
    EXPECT_NE(Trace().find("\"cannon_hit\""), std::string::npos);
}

// Every cannon kind that comes in the first ten levels gets to fire on screen before its
// wave is dismissed; with this seed all five come.
TEST_F(CannonRunTest, EveryWaveKindFiresOnScreenBetweenLevelsOneAndTen) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
    PlayerManager& pilot = *PlayerManager::Instance();
    pilot.SetNumberOfForceField(1000000);  // lasers cost shields, never the run
    EnemyManager& enemies = *EnemyManager::Instance();
    std::set<std::string> spawned, fired;
    const double start = engine::Time::time;
    while (enemies.CurrentLevel() <= 10 && engine::Time::time - start < 240 && State() == GameState::Start) {
        Steer(pilot);
        game.Frame();
        for (const auto& obj : enemies.enemiesLive) {
            if (!obj) continue;
            spawned.insert(KindOf(*obj));
            auto* cannon = obj->GetComponent<BaseAIPattern>();
            const float y = obj->transform().position().y;
            if (cannon && cannon->currentAIState == AIState::Shooting && y > -16 && y < 16) fired.insert(KindOf(*obj));
        }
    }
    EXPECT_GT(enemies.CurrentLevel(), 10) << "the run reached level 10";
    EXPECT_EQ(fired, spawned);
    EXPECT_EQ(spawned, (std::set<std::string>{"S", "SD", "D", "DD", "C"}));
}

}  // namespace
