// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/SceneManager.h"
#include "game/cannons/TopBoundary.h"
#include "game/cannons/TouchLaserGlow.h"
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
        // A game that scores, shoots a cannon down, takes a blue crystal and is over within ten
        // minutes: about one seed in eight flies such a game.
        options.seed = 29;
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
    // The shaft the autopilot keeps to in its first run, after `layOut` has had its way with
    // the game scene before the run began.
    template <class LayOut>
    FlightExtents ShaftOfFirstRun(const std::string& name, LayOut layOut) {
        options.dataDir = dir / name;
        voltrix::Game game(options, log);
        const auto laidOut = [] {
            return engine::SceneManager::FindObjectOfType<TouchLaserGlow>() &&
                   engine::SceneManager::FindObjectOfType<TopBoundary>();
        };
        EXPECT_TRUE(game.RunUntil(laidOut, 60 * 20));
        if (!laidOut()) return {};
        layOut();
        EXPECT_TRUE(game.RunUntil([] { return IsPlaying(State()); }, 60 * 20));
        game.RunFrames(1);
        return game.autopilot()->extents();
    }
    int score = 0;
};

void Lift(engine::Component* on, float by) {
    engine::Transform& t = on->transform();
    t.SetPosition(t.position() + engine::Vec3{0, by, 0});
}

TEST_F(AutopilotRunTest, ItStartsTheRunScoresShootsCannonsDownTakesCrystalsAndFliesTheSameForTheSameSeedWatchedOrNot) {
    const std::string first = Play("first");
    EXPECT_GE(score, 30);
    EXPECT_NE(first.find(R"("event":"shot","hit":true)"), std::string::npos);
    EXPECT_NE(first.find(R"("event":"crystal_collected","tag":"CrystalBlue")"), std::string::npos);
    EXPECT_NE(first.find(R"("event":"state","state":"GameOver")"), std::string::npos);
    // Up to the game over: the store's balance lives for the process, so the second game's
    // saved crystals add to the first game's. The frames' timings are the machine's, not the game's.
    const auto flight = [](const std::string& trace) {
        std::istringstream lines(trace.substr(0, trace.find("crystals_saved")));
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (line.find(R"("event":"frame_phases")") == std::string::npos) kept += line + '\n';
        return kept;
    };
    options.watched = false;  // as the executable's headless run: what only shows is skipped
    EXPECT_EQ(flight(Play("second")), flight(first));
}

TEST_F(AutopilotRunTest, ItKeepsBetweenTheGlowAndTheTopBoundaryWhereverTheSceneLaysThemOut) {
    const FlightExtents asLaidOut = ShaftOfFirstRun("as-laid-out", [] {});
    const FlightExtents narrower = ShaftOfFirstRun("narrower", [] {
        Lift(engine::SceneManager::FindObjectOfType<TouchLaserGlow>(), 1);
        Lift(engine::SceneManager::FindObjectOfType<TopBoundary>(), -2);
    });
    EXPECT_LT(asLaidOut.bottom + 5, asLaidOut.top);
    EXPECT_NEAR(narrower.bottom, asLaidOut.bottom + 1, 1e-4);
    EXPECT_NEAR(narrower.top, asLaidOut.top - 2, 1e-4);
}

TEST_F(AutopilotRunTest, AfterTheGameOverItTapsPlayAgainAndFliesTheNextRun) {
    options.tracePath = (dir / "trace.jsonl").string();
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 600));
    EXPECT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
}

}  // namespace
