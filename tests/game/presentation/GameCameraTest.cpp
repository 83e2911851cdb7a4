// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "app/Game.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/presentation/CameraManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

class GameCameraTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 5;
    }
    // Viewport x of every cannon part on screen, left parts first.
    static std::vector<float> PartsViewportX(const engine::Camera& camera, const char* name) {
        std::vector<float> xs;
        engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& root) {
            for (const auto* part : root.GetComponentsInChildren<engine::MeshRenderer>())
                if (part->gameObject().name() == name)
                    xs.push_back(camera.WorldToViewportPoint(part->transform().position()).x);
            return false;
        });
        return xs;
    }
};

// The game scene's camera is a unit high for every 64 rows of the screen it is given (in a
// taller screen's band, fewer pixels a unit), and the wave that comes at the start of play
// stands at the sides of what it shows, whatever the screen's height.
TEST_F(GameCameraTest, TheCameraShowsMoreOfTheShaftOnATallerScreenAndTheCannonsStandAtTheSidesOfItsView) {
    struct Case {
        int width, height;
        float orthographicSize;
    };
    for (const Case c : {Case{1080, 1920, 15}, Case{1080, 2340, 18.28f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 10));
        // The platform's fall shook the camera; the parts are read against its rest position.
        ASSERT_TRUE(game.RunUntil([] { return CameraManager::Instance()->shake <= 0; }, 60 * 5));
        game.RunFrames(1);
        const engine::Camera& camera = *engine::Camera::main();
        EXPECT_NEAR(camera.orthographicSize, c.orthographicSize, 0.005f);
        const std::vector<float> left = PartsViewportX(camera, "left_cannon");
        const std::vector<float> right = PartsViewportX(camera, "right_cannon");
        ASSERT_FALSE(left.empty()) << "the first wave is on its way";
        EXPECT_EQ(left.size(), right.size());
        for (float x : left) EXPECT_NEAR(x, 0.02f, 1e-4f);
        for (float x : right) EXPECT_NEAR(x, 0.98f, 1e-4f);
    }
}

}  // namespace
