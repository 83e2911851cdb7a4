// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingBarScript.h"

#include "support/TempFolder.h"

namespace {

// Runs a whole game from its first frame through the loading screen into the main menu, and checks
// the text format of the percentage separately. The bar is sampled in the condition that is polled
// while the game runs, because it goes away with its scene.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override { options.dataDir = dir; }
    TempFolder dir{"voltrix-loading"};
    voltrix::GameOptions options;
    std::ostringstream log;
};

TEST_F(LoadingScreenTest, ShowsTheFullBarForAtLeastTwoSecondsThenEntersTheMainMenu) {
    voltrix::Game game(options, log);
    game.Frame();
    auto* bar = engine::SceneManager::FindObjectOfType<LoadingBarScript>();
    ASSERT_NE(bar, nullptr);
    engine::Image* flow = bar->loadingBarFlow;
    engine::Text* text = bar->loadingBarPercentage;
    float lastFill = -1;
    std::string lastText;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The image and text pointers are valid only while the bar exists, so they are read
            // behind this check and the last values are kept in locals.
            if (engine::SceneManager::FindObjectOfType<LoadingBarScript>()) {
                lastFill = flow->fillAmount;
                lastText = text->text;
                EXPECT_EQ(text->text.find('.'), std::string::npos) << text->text;
            }
            return GameManager::Instance() != nullptr;
        },
        600));
    EXPECT_EQ(lastFill, 1.0f);
    EXPECT_EQ(lastText, "100%");
    EXPECT_GE(game.context().time.time, 2.0);
    game.Frame();
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::MainMenu);
    // The loading scene is gone and only the game's scene, build index 1, is left.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->buildIndex(), 1);
}

TEST(LoadingBarScriptTest, PercentagesAreWholeNumbersWithGroupSeparators) {
    EXPECT_EQ(LoadingBarScript::FormatPercentage(0), "0%");
    EXPECT_EQ(LoadingBarScript::FormatPercentage(33.4f), "33%");
    // Rounded to the nearest whole number, not cut off: 89.99 gives 90.
    EXPECT_EQ(LoadingBarScript::FormatPercentage(89.99f), "90%");
    EXPECT_EQ(LoadingBarScript::FormatPercentage(100), "100%");
    EXPECT_EQ(LoadingBarScript::FormatPercentage(12345), "12,345%");
}

}  // namespace
