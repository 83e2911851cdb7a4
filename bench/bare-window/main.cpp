// SPDX-License-Identifier: MIT
// The bare program in a window: the game played headless (its draw list filled every frame, the
// autopilot flying when asked), and each frame's list drawn by the bare SDL program into the
// window the game would open, on its renderer, redrawing everything every frame. Paced as the
// game's window is (vsync, and at most the display's rate), so the two run at the same frame
// rate and their CPU time compares.
//   voltrix_bare_window [--frames N] [--no-vsync] [--autopilot SEED]
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/FramePacing.h"
#include "app/Game.h"
#include "bench/BareProgram.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"

int main(int argc, char** argv) {
    long frames = 600;
    bool vsync = true;
    voltrix::GameOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / ("voltrix-bare-window-" + std::to_string(getpid()));
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (flag == "--no-vsync") {
            vsync = false;
        } else if (flag == "--autopilot" && i + 1 < argc) {
            options.autopilot = true;
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::cerr << "usage: voltrix_bare_window [--frames N] [--no-vsync] [--autopilot SEED]\n";
            return 2;
        }
    }
    auto window = engine::Window::Open("bare", options.screenWidth, options.screenHeight, false, std::cerr, vsync);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(window->NativeId()));
    int code = 0;
    {
        voltrix::Game game(options, std::cerr);
        bench::BareProgram bare(renderer, options.screenWidth, options.screenHeight);
        if (!bare.ok()) code = 1;
        const auto interval = voltrix::FrameInterval(!vsync, window->RefreshRate());
        for (long frame = 0; code == 0 && frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            game.Frame();
            const engine::Camera* camera = engine::Camera::main();
            bare.Prepare(game.drawList());
            bare.Draw(game.drawList(), camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1});
            const auto spent = std::chrono::steady_clock::now() - start;
            if (spent < interval) std::this_thread::sleep_for(interval - spent);
        }
    }
    std::filesystem::remove_all(options.dataDir);
    return code;
}
