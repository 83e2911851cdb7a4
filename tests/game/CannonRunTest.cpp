// SPDX-License-Identifier: MIT
// Whole seeded runs, headless: the cannons as the game scene places them, against a pilot
// that a scripted thumb keeps at mid-height.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/EnemyType.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/AnalyticsManager.h"
#include "support/CannonKind.h"
#include "support/HeadlessRunFixture.h"

namespace {

// Plays the game without a display from a fixed seed and checks what the cannons did to the pilot.
// Each test builds its own Game from the fixture's options, runs frames until the state is Start,
// then alternates Steer with Frame under a limit on game time. Results are read from the live
// singletons and, in one test, from the trace on disk. The options have to be set before the Game
// is constructed from them.
class CannonRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 11;
        options.tracePath = (dir / "trace.jsonl").string();
    }

    // Reads the trace from disk on each call. A missing or empty file gives an empty string, so a
    // search in it returns npos and the expectation fails without an exception.
    std::string Trace() const {
        std::ifstream in(dir / "trace.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CannonRunTest, APilotHoldingMidHeightIsKilledByALaserWithinTwoMinutes) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
    PlayerManager& pilot = *PlayerManager::Instance();
    const double start = game.context().time.time;
    // The limit is on the game's own clock, not on wall time. Running out of time leaves the state
    // short of GameOver, which the assert after the loop reports.
    while (game.context().time.time - start < 120 && State() != GameState::GameOver) {
        Steer(pilot);
        game.Frame();
    }
    ASSERT_EQ(State(), GameState::GameOver) << "alive after two minutes";
    EXPECT_NE(pilot.KilledBy(), EnemyType::LaserGlow) << "not the glow at the bottom";
    EXPECT_NE(Trace().find("\"cannon_hit\""), std::string::npos);
}

TEST_F(CannonRunTest, LaserHitsAnInvinciblePilotShrugsOffLeaveNoAnalyticsRecord) {
    options.invincible = true;
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
    PlayerManager& pilot = *PlayerManager::Instance();
    // Counted once play has begun, so records made on the way to Start cannot pass for records of
    // the hits.
    const int records = AnalyticsManager::Instance()->CountIndex();
    const double start = game.context().time.time;
    while (game.context().time.time - start < 120 && pilot.weapons.hitsTaken < 3) {
        Steer(pilot);
        game.Frame();
    }
    ASSERT_GE(pilot.weapons.hitsTaken, 3);
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_EQ(AnalyticsManager::Instance()->CountIndex(), records);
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
    const double start = game.context().time.time;
    while (enemies.CurrentLevel() <= 10 && game.context().time.time - start < 240 && State() == GameState::Start) {
        Steer(pilot);
        game.Frame();
        for (const auto& obj : enemies.enemiesLive) {
            if (!obj) continue;
            spawned.insert(KindOf(*obj));
            auto* cannon = obj->GetComponent<BaseAIPattern>();
            const float y = obj->transform().position().y;
            // A kind enters spawned before it can enter fired, so the two sets differ only when
            // some kind never reached Shooting between heights -16 and 16.
            if (cannon && cannon->currentAIState == AIState::Shooting && y > -16 && y < 16) fired.insert(KindOf(*obj));
        }
    }
    EXPECT_GT(enemies.CurrentLevel(), 10) << "the run reached level 10";
    EXPECT_EQ(fired, spawned);
    EXPECT_EQ(spawned, (std::set<std::string>{"S", "SD", "D", "DD", "C"}));
}

}  // namespace
