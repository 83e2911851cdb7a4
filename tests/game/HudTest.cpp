// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/Game.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

#include "support/TempFolder.h"

namespace {

// A whole game on a data folder of its own, run until the interface exists.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        voltrix::GameOptions options;
        options.dataDir = dir;
        game = std::make_unique<voltrix::Game>(options, log);
        ASSERT_TRUE(game->RunUntil([] { return GUIManager::Instance() != nullptr; }, 600));
        gui = GUIManager::Instance();
        ASSERT_NE(gui->hud.currentScore, nullptr);
    }
    void TearDown() override { game.reset(); }

    TempFolder dir{"voltrix-hud"};
    std::ostringstream log;
    std::unique_ptr<voltrix::Game> game;
    GUIManager* gui = nullptr;
};

TEST_F(HudTest, TheScoreTextFollowsThePilotsScore) {
    PlayerManager::Instance()->AddScore(2);
    EXPECT_EQ(gui->hud.currentScore->text, "2");
}

// The interface's score handler belongs to it: once it is destroyed it is never called again.
TEST_F(HudTest, ADestroyedInterfaceNoLongerHearsTheScore) {
    engine::GameObject::Destroy(*gui);
    PlayerManager::Instance()->AddScore(3);
    EXPECT_EQ(gui->hud.currentScore->text, "0");
    game->Frame();
    PlayerManager::Instance()->AddScore(1);  // the manager is freed by now
}

}  // namespace
