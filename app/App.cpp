#include "app/App.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/Game.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"

namespace voltrix {

namespace {

struct AppOptions {
    GameOptions game;
    long frames = 0;  // 0: until the window closes (headless: forever)
    std::string screen = "1080x1920";
    std::string screenshot;
    long screenshotFrame = 0;
};

bool ParseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (...) {
        return false;
    }
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

int RunHeadless(const AppOptions& options) {
    Game game(options.game, std::cerr);
    for (long i = 0; options.frames == 0 || i < options.frames; ++i) game.Frame();
    return 0;
}

int RunWindowed(const AppOptions& options) {
    auto window = engine::Window::Open("Voltrix", options.game.screenWidth,
                                       options.game.screenHeight, options.game.fullscreen, std::cerr);
    if (!window) {
        std::cerr << "voltrix: no display to open a window on; try --headless\n";
        return 1;
    }
    Game game(options.game, std::cerr);
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    engine::DrawList list;
    for (long frame = 1; options.frames == 0 || frame <= options.frames; ++frame) {
        engine::WindowEvents events = window->PollEvents();
        if (events.quit) break;
        if (events.focusLost || events.minimized) game.ApplicationPause(true);
        if (events.focusGained || events.restored) game.ApplicationPause(false);

        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        game.Frame(static_cast<float>(dt), dt);

        list.Clear();
        engine::SceneRenderer::Render(list);
        engine::Camera* camera = engine::Camera::main();
        window->Present(list, camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1});
        if (!options.screenshot.empty() && frame == options.screenshotFrame)
            window->SaveScreenshot(options.screenshot);

        auto spent = Clock::now() - now;
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
    return 0;
}

}  // namespace

int RunApp(int argc, char** argv) {
    AppOptions options;
    CLI::App cli{"Voltrix: fly the jet pack up the shaft, dodge the lasers."};
    cli.add_flag("--headless", options.game.headless, "Run without a window or audio device");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.game.seed, "Seed of the random source");
    cli.add_option("--data-dir", options.game.dataDir, "Where the player's data is kept");
    cli.add_option("--screen", options.screen, "Logical screen size, WxH")->capture_default_str();
    cli.add_flag("--fullscreen", options.game.fullscreen, "Start full screen");
    cli.add_option("--trace", options.game.tracePath, "Write game events as JSON lines to FILE");
    cli.add_flag("--autostart", options.game.autostart, "Start a run as soon as the main menu shows");
    cli.add_option("--frame-time", options.game.frameTime, "Headless frame length in seconds")
        ->check(CLI::Range(0.001f, 0.25f));
    cli.add_option("--screenshot", options.screenshot, "Save a PNG of the window at --screenshot-frame");
    cli.add_option("--screenshot-frame", options.screenshotFrame, "Frame of --screenshot")
        ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
        if (!ParseScreen(options.screen, options.game.screenWidth, options.game.screenHeight))
            throw CLI::ValidationError("--screen", "expects WxH, for example 1080x1920");
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        std::cerr << cli.help();
        return 2;
    }
    return options.game.headless ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace voltrix
