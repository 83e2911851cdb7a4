#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

class AutopilotRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;  // the autopilot starts its runs itself
        options.autopilot = true;
        options.seed = 1;
    }
    // Plays one game to its end (at most ten minutes of play) on a data folder of its own;
    // returns its trace.
    std::string Play(const std::string& name) {
        options.dataDir = dir / name;
        options.tracePath = (dir / (name + ".jsonl")).string();
        {
            voltrix::Game game(options, log);
            game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 600);
            score = PlayerManager::Instance()->Score();
        }
        std::ifstream in(options.tracePath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int score = 0;
};

TEST_F(AutopilotRunTest, ItStartsTheRunScoresShootsCannonsDownTakesCrystalsAndFliesTheSameForTheSameSeed) {
    const std::string first = Play("first");
    EXPECT_GE(score, 30);
    EXPECT_NE(first.find(R"("event":"shot","hit":true)"), std::string::npos);
    EXPECT_NE(first.find(R"("event":"crystal_collected","tag":"CrystalBlue")"), std::string::npos);
    EXPECT_NE(first.find(R"("event":"state","state":"GameOver")"), std::string::npos);
    // Up to the game over: the store's balance lives for the process, so the second game's
    // saved crystals add to the first game's.
    const auto flight = [](const std::string& trace) { return trace.substr(0, trace.find("crystals_saved")); };
    EXPECT_EQ(flight(Play("second")), flight(first));
}

TEST_F(AutopilotRunTest, AfterTheGameOverItTapsPlayAgainAndFliesTheNextRun) {
    options.tracePath = (dir / "trace.jsonl").string();
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 600));
    EXPECT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
}

}  // namespace
