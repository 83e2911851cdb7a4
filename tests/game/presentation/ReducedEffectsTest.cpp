// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/Game.h"
#include "engine/inventory/Inventory.h"
#include "game/presentation/CameraManager.h"
#include "game/store/StoreAssets.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace {

// Whole games are run to check what the reduced effects setting does to flashes and camera shake,
// and that it outlasts a restart. Run prepares a data folder with a fast start equipped, plays a
// seeded autopilot game and keeps the highest flash opacity and camera displacement it saw. The
// first test compares two such runs that differ only in the setting and their folder; the second
// turns the setting on through the screens and starts a second game on the same data.
class ReducedEffectsTest : public HeadlessRunFixture {
protected:
    struct Peaks {
        float flash = 0;   // the flash image's largest opacity
        float offset = 0;  // the camera's largest distance from its rest
    };

    // A run with a fast start (its flash and its launch's shake), seed 29's thumb, ten seconds.
    Peaks Run(bool reduced, const std::string& name) {
        // Each run gets its own folder, so the setting and the items of one cannot reach the
        // other.
        options.dataDir = dir / name;
        options.autopilot = true;
        options.seed = 29;
        std::filesystem::create_directories(options.dataDir);
        std::ostringstream quiet;
        engine::Inventory& inventory = engine::Inventory::Instance();
        inventory.Initialize(StoreAssets(), options.dataDir / "voltrix.db", quiet);
        inventory.Give(StoreAssets::FAST_START_ID, 1);
        inventory.Give(StoreAssets::FAST_START_EQUIP_ID, 1);
        inventory.Equip(StoreAssets::FAST_START_EQUIP_ID);
        // The items are given and equipped before the game exists, and the inventory is closed
        // again so that the game begins from what the database holds.
        engine::Inventory::Close();
        voltrix::Game game(options, log);
        // Set before the first frame, so no part of the run is played with full effects.
        if (reduced) game.preferences().SetInt(CameraManager::kReduceEffectsKey, 1);
        Peaks peaks;
        for (int frame = 0; frame < 60 * 15; ++frame) {
            game.Frame();
            const CameraManager* camera = CameraManager::Instance();
            // The early frames have no camera manager or no main camera yet, and there is nothing
            // to measure in them.
            if (!camera || !camera->mainCamera) continue;
            // An image that is switched off may still hold an opacity, which nobody would see, so
            // only an enabled one counts.
            if (camera->flashImage && camera->flashImage->enabled())
                peaks.flash = std::max(peaks.flash, camera->flashImage->color.a);
            peaks.offset =
                std::max(peaks.offset, (camera->mainCamera->localPosition() - camera->originalPosition).Length());
        }
        return peaks;
    }
};

TEST_F(ReducedEffectsTest, ReducedFlashesStayUnderThirtyPercentAndTheShakeAtAQuarter) {
    const Peaks full = Run(false, "full");
    const Peaks reduced = Run(true, "reduced");
    EXPECT_GT(full.flash, 0.9f);
    // The flash has to be dimmed, not removed.
    EXPECT_GT(reduced.flash, 0.0f);
    EXPECT_LE(reduced.flash, CameraManager::kReducedFlash + 1e-6f);
    // The full run's shake is the divisor below, so the test stops here if there was hardly any.
    ASSERT_GT(full.offset, 0.05f);
    EXPECT_NEAR(reduced.offset / full.offset, CameraManager::kReducedShake, 0.01f);
}

TEST_F(ReducedEffectsTest, TheControlsScreenSwitchIsKeptForTheNextStart) {
    // Without the autostart the game waits in the menu, where the controls button can be tapped.
    options.autostart = false;
    const auto loaded = [] { return CameraManager::Instance() && UiDriver::Find("ControlsButton"); };
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil(loaded, 60 * 20));
        game.RunFrames(30);
        // The driver has no loop of its own; it advances the game through this function while it
        // taps.
        UiDriver ui([&] { game.Frame(); });
        ASSERT_TRUE(ui.Tap("ControlsButton"));
        ASSERT_TRUE(ui.Tap("ReduceEffectsControl"));
        EXPECT_TRUE(CameraManager::Instance()->reduceEffects);
    }
    // The first game has ended with its scope. This one uses the same options and nobody touches
    // the switch, so the value can only come from what was stored.
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(loaded, 60 * 20));
    EXPECT_TRUE(CameraManager::Instance()->reduceEffects);
}

}  // namespace
