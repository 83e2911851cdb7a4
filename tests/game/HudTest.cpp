#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

namespace {

TEST(HudTest, TheScoreTextFollowsThePilotsScore) {
    auto dir = std::filesystem::temp_directory_path() / "voltrix-hud-test";
    std::filesystem::remove_all(dir);
    voltrix::GameOptions options;
    options.dataDir = dir;
    std::ostringstream log;
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return GUIManager::Instance() != nullptr; }, 600));
        GUIManager* gui = GUIManager::Instance();
        ASSERT_NE(gui->currentScore, nullptr);
        PlayerManager::Instance()->AddScore(2);
        EXPECT_EQ(gui->currentScore->text, "2");
    }
    std::filesystem::remove_all(dir);
}

// The interface's score handler belongs to it: once it is destroyed it is never called again.
TEST(HudTest, ADestroyedInterfaceNoLongerHearsTheScore) {
    auto dir = std::filesystem::temp_directory_path() / "voltrix-hud-destroyed-test";
    std::filesystem::remove_all(dir);
    voltrix::GameOptions options;
    options.dataDir = dir;
    std::ostringstream log;
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return GUIManager::Instance() != nullptr; }, 600));
        GUIManager* gui = GUIManager::Instance();
        ASSERT_NE(gui->currentScore, nullptr);
        engine::GameObject::Destroy(*gui);
        PlayerManager::Instance()->AddScore(3);
        EXPECT_EQ(gui->currentScore->text, "0");
        game.Frame();
        PlayerManager::Instance()->AddScore(1);  // the manager is freed by now
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
