// SPDX-License-Identifier: MIT
// The whole game as a player meets it, by touches at the controls' places and the back key:
// first start, the help pages paged by drags, two runs with a pause, a death and play again
// from a fresh scene, and the quit dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"
#include "engine/inventory/Inventory.h"
#include "game/core/PersistenceHelper.h"
#include "game/ui/GUIManager.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace {

class GameFlowTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;
        options.tracePath = (dir / "trace.jsonl").string();
        game = std::make_unique<voltrix::Game>(options, log);
    }
    void TearDown() override {
        game.reset();
        HeadlessRunFixture::TearDown();
    }
    static GUIManager* Gui() { return GUIManager::Instance(); }
    static std::string Panel() { return Gui() ? Gui()->GetNameCurrentPanel() : std::string(); }
    bool WaitFor(GameState state, int frames = 60 * 30) {
        return game->RunUntil([state] { return State() == state; }, frames);
    }
    // A fresh game scene's main menu, a few frames on.
    bool AtTheMainMenu() {
        const bool shown = game->RunUntil(
            [] { return Gui() && State() == GameState::MainMenu && Panel() == "MainMenuPanel"; }, 60 * 10);
        ui.Frames(10);
        return shown;
    }
    // The pilot, left alone, falls into the laser glow.
    bool Die() { return WaitFor(GameState::GameOver, 60 * 20); }
    std::vector<std::string> Traced(const std::string& event, const std::string& field) const {
        std::vector<std::string> values;
        std::ifstream in(options.tracePath);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j["event"] == event)
                values.push_back(j[field].is_string() ? j[field].get<std::string>() : j[field].dump());
        }
        return values;
    }

    std::unique_ptr<voltrix::Game> game;
    // Captures this and not the game, because the driver is constructed with the fixture, when the
    // pointer is still null; SetUp fills it before the first frame is asked for.
    UiDriver ui{[this] { game->Frame(); }};
};

TEST_F(GameFlowTest, AFirstStartLeadsThroughTheHelpIntoTwoRunsAndOutThroughTheQuitDialog) {
    ASSERT_TRUE(AtTheMainMenu());
    ASSERT_TRUE(ui.Tap("PlayButton"));
    ui.Frames(5);
    ASSERT_EQ(Panel(), "HelpPanel") << "a first play shows the help first";
    for (int page = 1; page < 8; ++page) {
        ui.Drag({900, 900}, {400, 900}, 6);  // a fast swipe to the left
        ui.Frames(40);
    }
    ASSERT_TRUE(Gui()->help.helpPlayButton->gameObject().activeInHierarchy()) << "the eighth page offers play";
    ASSERT_TRUE(ui.Tap("helpTxtPlay"));
    ASSERT_TRUE(WaitFor(GameState::Start));

    ui.Frames(60);
    ASSERT_TRUE(ui.Tap("PauseButton"));
    EXPECT_EQ(State(), GameState::Paused);
    ASSERT_TRUE(ui.Tap("PauseResumeButton"));
    EXPECT_EQ(State(), GameState::Ready);
    ASSERT_TRUE(WaitFor(GameState::Resume, 4 * 60));
    ASSERT_TRUE(Die());
    ui.Frames(30);
    EXPECT_EQ(Panel(), "GameOverPanel");

    ASSERT_TRUE(ui.Tap("PlayAgainButton"));
    ASSERT_TRUE(AtTheMainMenu()) << "play again loads a fresh scene";
    ASSERT_TRUE(ui.Tap("PlayButton"));
    ASSERT_TRUE(WaitFor(GameState::Start)) << "the help is not shown again";
    ui.Frames(30);
    ui.Press(engine::Key::Back);
    EXPECT_EQ(Panel(), "PausePanel") << "the back key pauses the run";
    ASSERT_TRUE(ui.Tap("PauseResumeButton"));
    ASSERT_TRUE(Die());
    ui.Frames(30);
    ASSERT_TRUE(ui.Tap("PlayAgainButton"));
    ASSERT_TRUE(AtTheMainMenu());
    ui.Press(engine::Key::Back);
    ASSERT_TRUE(ui.Tap("QuitGameYesButton"));
    EXPECT_TRUE(game->QuitRequested());

    const std::vector<std::string> expected = {"MainMenuPanel", "HelpPanel",     "PausePanel", "ReadyPanel",
                                               "GameOverPanel", "MainMenuPanel", "PausePanel", "ReadyPanel",
                                               "GameOverPanel", "MainMenuPanel"};
    EXPECT_EQ(Traced("panel", "name"), expected);
    EXPECT_EQ(Traced("overlay", "name"), std::vector<std::string>{"QuitGameAlert"});
    const auto pages = Traced("help_page", "index");
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), "7");
    EXPECT_EQ(Traced("click", "control").back(), "QuitGameYesButton");
}

// The pause screen's menu control ends the run as a death would (best score kept, power-ups
// spent, no continue offer) and comes back to the main menu through a fresh scene.
TEST_F(GameFlowTest, ThePauseMenuEndsTheRunAsADeathAndGoesToTheMainMenu) {
    ASSERT_TRUE(AtTheMainMenu());
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.Give("power_shield", 2);
    inventory.Give("power_shield_equip", 1);
    inventory.Equip("power_shield_equip");
    ASSERT_TRUE(ui.Tap("PlayButton"));
    ASSERT_TRUE(WaitFor(GameState::Start));
    ui.Frames(60);
    ASSERT_TRUE(ui.Tap("PauseButton"));
    GUIManager* before = Gui();
    ASSERT_TRUE(ui.Tap("PauseMenuButton"));
    ASSERT_TRUE(game->RunUntil([before] { return Gui() && Gui() != before; }, 60 * 10));
    ASSERT_TRUE(AtTheMainMenu());
    EXPECT_EQ(inventory.Balance("power_shield"), 1) << "the equipped shield is spent";
    const std::vector<std::string> states = Traced("state", "state");
    EXPECT_NE(std::find(states.begin(), states.end(), "GameOver"), states.end());
    EXPECT_EQ(std::find(states.begin(), states.end(), "Continue"), states.end());
}

// Each play again starts from a scene built afresh: as many objects as the first one had, and
// nothing of the last run's scene still loaded.
TEST_F(GameFlowTest, PlayAgainLeavesNothingOfTheLastRunBehind) {
    auto objects = [] {
        int n = 0;
        engine::SceneManager::ForEachLoadedObject([&n](engine::GameObject&) {
            ++n;
            return false;
        });
        return n;
    };
    ASSERT_TRUE(AtTheMainMenu());
    const int first = objects();
    for (int cycle = 0; cycle < 3; ++cycle) {
        GUIManager* before = Gui();
        PersistenceHelper::Save(DataKey::GameplayTutorial, true);
        ASSERT_TRUE(ui.Tap("PlayButton"));
        ASSERT_TRUE(WaitFor(GameState::Start));
        ASSERT_TRUE(Die());
        ui.Frames(10);
        ASSERT_TRUE(ui.Tap("PlayAgainButton"));
        ASSERT_TRUE(game->RunUntil([before] { return Gui() && Gui() != before; }, 60 * 10));
        ASSERT_TRUE(AtTheMainMenu());
        EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the loading scene is gone too";
        EXPECT_EQ(objects(), first) << "cycle " << cycle;
        EXPECT_EQ(Gui()->hud.currentScore->text, "0");
        EXPECT_TRUE(Gui()->hud.currentScore->enabled());
    }
}

}  // namespace
