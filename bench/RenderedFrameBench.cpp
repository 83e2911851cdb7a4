// SPDX-License-Identifier: MIT
// The frame a player sees, rendered offscreen with SDL's software renderer (the dummy video
// driver's window), at the main menu, in the store over it, and during autopilot play at levels
// 1 and 30: the game's whole frame (logic, physics, the draw list and the window drawing it),
// against a bare SDL2 program in the same benchmark that draws the same list straight from SDL
// every frame, blurred backdrop included, everything it needs made beforehand. "ratio" is the
// game's frame over the bare one. With VOLTRIX_RENDERED_SHOTS naming a folder, each case also
// leaves there one frame of each side as a PNG (VIEW-game.png, VIEW-bare.png), to compare.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/AutopilotPlay.h"
#include "bench/BareProgram.h"
#include "bench/MenuGame.h"
#include "engine/ResourceFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLocator.h"
#include "game/core/PersistenceHelper.h"
#include "game/ui/GUIManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// What the case shows: the main menu, the store over it, or play held at a level.
enum class View { Menu, Store, Level1, Level30 };

class ShownGame {
public:
    explicit ShownGame(View view) {
        if (view == View::Level1 || view == View::Level30) {
            play_ = std::make_unique<AutopilotPlay>(view == View::Level1 ? 1 : 30);
            ready_ = play_->ready();
            return;
        }
        menu_ = std::make_unique<MenuGame>("voltrix-rendered-frame-bench");
        ready_ = menu_->AtTheMainMenu();
        if (!ready_ || view != View::Store) return;
        for (DataKey seen : {DataKey::EffectStore, DataKey::HowToGetYellowCrystalTutorial})
            PersistenceHelper::Save(seen, true);  // no bubble over the list
        GUIManager::Instance()->SpaceStoreAction();
        menu_->game().RunFrames(60);
        ready_ = GUIManager::Instance()->GetNameCurrentPanel() == "SpaceStorePanel";
    }
    bool ready() const { return ready_; }
    voltrix::Game& game() { return play_ ? play_->game() : menu_->game(); }
    void Steer() {
        if (play_) play_->Steer();
    }

private:
    std::unique_ptr<AutopilotPlay> play_;
    std::unique_ptr<MenuGame> menu_;
    bool ready_ = false;
};

void BM_RenderedFrameAgainstBareSDL(benchmark::State& state, View view, const char* name) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ShownGame shown(view);
    if (!shown.ready()) return state.SkipWithError("the game never showed the view");
    voltrix::Game& game = shown.game();
    const auto& options = game.options();
    auto window = engine::Window::Open("bench", options.screenWidth, options.screenHeight, false, std::cerr);
    if (!window) return state.SkipWithError("no window on SDL's dummy driver");
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window->NativeId()), &w, &h);
    bench::BareProgram bare(w, h, options.screenWidth, options.screenHeight);
    if (!bare.ok()) return state.SkipWithError("the bare SDL program could not start");

    game.PaintWith(*window);
    const engine::DrawList& list = game.drawList();
    auto background = [] {
        const engine::Camera* camera = engine::Camera::main();
        return camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1};
    };
    double gameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.Steer();
        state.ResumeTiming();
        const auto start = Clock::now();
        game.Frame();
        gameSeconds += Seconds(start);
        state.PauseTiming();
        bare.Prepare(list);
        const auto bareStart = Clock::now();
        bare.Draw(list, background());
        bareSeconds += Seconds(bareStart);
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / frames * 1e6;
    state.counters["game_us"] = gameSeconds / frames * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? gameSeconds / bareSeconds : 0;
    state.counters["window_px"] = w * h;
    if (const char* shots = std::getenv("VOLTRIX_RENDERED_SHOTS")) {
        const std::filesystem::path folder = shots;
        window->ScreenshotNextFrame((folder / (std::string(name) + "-game.png")).string());
        game.Frame();
        bare.Draw(list, background());
        if (window->ScreenshotFailed() || !bare.SavePng((folder / (std::string(name) + "-bare.png")).string()))
            state.SkipWithError("the screenshots could not be written");
    }
}
BENCHMARK_CAPTURE(BM_RenderedFrameAgainstBareSDL, menu, View::Menu, "menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderedFrameAgainstBareSDL, store, View::Store, "store")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderedFrameAgainstBareSDL, level_1, View::Level1, "level-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderedFrameAgainstBareSDL, level_30, View::Level30, "level-30")->Unit(benchmark::kMicrosecond);

}  // namespace
