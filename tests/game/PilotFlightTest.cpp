// The whole game, headless and started automatically: a scripted thumb keeps the pilot in
// the air by touching and releasing, then lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"

namespace {

constexpr engine::Vec2 kThumb{540, 700};

class PilotFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("voltrix-flight-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(dir);
        options.dataDir = dir;
        options.headless = true;
        options.autostart = true;
        options.seed = 7;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static GameState State() {
        auto* game = GameManager::Instance();
        return game ? game->CurrentGameState() : GameState::MainMenu;
    }
    // Touches while the pilot is below the middle of the screen or sinking fast, counting on
    // its speed to carry it a little further: what a player's thumb does.
    void Steer(PlayerManager& pilot) {
        const float y = pilot.PlayerPosition().y;
        const float vy = pilot.Body()->velocity().y;
        bool wantUp = y + 0.4f * vy < 0;
        // With gravity reversed (a red crystal) touching drives the pilot down.
        const bool touch = pilot.GravityReversed() ? !wantUp : wantUp;
        if (touch && !touching) engine::Input::PointerDown(1, kThumb);
        if (!touch && touching) engine::Input::PointerUp(1, kThumb);
        touching = touch;
    }

    std::filesystem::path dir;
    voltrix::GameOptions options;
    std::ostringstream log;
    bool touching = false;
};

TEST_F(PilotFlightTest, ThrustingHoldsThePilotUpForThirtySecondsAndReleasingDropsIt) {
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20))
        << "autostart launches a run";
    PlayerManager& pilot = *PlayerManager::Instance();
    // Cannons are not under test here: shields enough that no laser can end the flight. The
    // glow at the bottom and the top laser still kill, and the pilot must stay clear of both.
    pilot.SetNumberOfForceField(1000000);

    const double start = engine::Time::time;
    float lowest = pilot.PlayerPosition().y, highest = lowest;
    while (engine::Time::time - start < 30 && State() == GameState::Start) {
        Steer(pilot);
        game.Frame();
        lowest = std::min(lowest, pilot.PlayerPosition().y);
        highest = std::max(highest, pilot.PlayerPosition().y);
    }
    ASSERT_EQ(State(), GameState::Start) << "died after " << engine::Time::time - start << " s";
    EXPECT_GT(lowest, -12) << "stayed well above the bottom";
    EXPECT_LT(highest, 12) << "and below the top";

    // Let go with gravity pointing down (a red crystal's turn lasts a few seconds).
    for (int i = 0; i < 60 * 10 && pilot.GravityReversed() && State() == GameState::Start; ++i) {
        Steer(pilot);
        game.Frame();
    }
    ASSERT_FALSE(pilot.GravityReversed());
    if (touching) engine::Input::PointerUp(1, kThumb);
    const float released = pilot.PlayerPosition().y;
    game.RunUntil([&] { return pilot.PlayerPosition().y < released - 10 || State() != GameState::Start; },
                  60 * 3);
    EXPECT_LT(pilot.PlayerPosition().y, released - 8) << "fell once released";
}

}  // namespace
