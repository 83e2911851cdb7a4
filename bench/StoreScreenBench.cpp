// SPDX-License-Identifier: MIT
// A frame with the store screen open while a finger scrolls its list up and down: the logic,
// the interface's layout and the draw list filled from the scene, with the heap allocations a
// steady frame makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "bench/WholeFrames.h"
#include "engine/input/Input.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameManager.h"
#include "game/core/PersistenceHelper.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

void BM_StoreScreenFrameWhileScrolling(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "voltrix-store-screen-bench";
    std::filesystem::remove_all(dir);
    engine::Inventory::ResetForTesting();  // the inventory follows the game's folder
    std::ostringstream log;
    voltrix::GameOptions options;
    options.dataDir = dir;
    options.headless = true;
    auto game = std::make_unique<voltrix::Game>(options, log);
    if (!game->RunUntil([] { return GUIManager::Instance() && GameManager::Instance(); }, 60 * 10))
        return state.SkipWithError("the main menu never came");
    for (DataKey seen : {DataKey::EffectStore, DataKey::HowToGetYellowCrystalTutorial})
        PersistenceHelper::Save(seen, true);  // no bubble over the list
    engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 40);
    GUIManager::Instance()->SpaceStoreAction();
    game->RunFrames(10);

    // The finger lands in the middle of the list and sweeps up and down through it.
    const engine::Vec2 screen = engine::Input::ScreenSize();
    auto at = [&](long frame) {
        const float y = 950 + 450 * std::sin(static_cast<float>(frame) * 0.05f);
        return engine::Vec2{540, screen.y - y};
    };
    constexpr int kFinger = 7;
    engine::Input::PointerDown(kFinger, at(0));
    game->Frame();
    long frame = 0;
    bench::MeasureWholeFrames(state, *game, [&] { engine::Input::PointerMove(kFinger, at(++frame)); });
    engine::Input::PointerUp(kFinger, at(frame));
    if (GUIManager::Instance()->GetNameCurrentPanel() != "SpaceStorePanel")
        state.SkipWithError("the store screen was left during the measurement");
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreScreenFrameWhileScrolling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
