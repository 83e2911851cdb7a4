// SPDX-License-Identifier: MIT
// The game in a browser page (web/shell.html). The page has loaded the player's data from
// IndexedDB into /data and passes the address's parameters as arguments (?autopilot&seed=7 is
// --autopilot --seed=7); each of the browser's animation frames is one frame of the game.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/OptionValues.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/StoredFolder.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace voltrix {
namespace {

// A frame after a long gap (a tab brought back, a slow device) advances at most this much, as a
// desktop frame after a stall would.
constexpr double kLongestFrame = 0.1;

struct WebOptions {
    GameOptions game;
    bool fixedSteps = false;  // frames of game.frameTime whatever the clock says: a seeded run
};

// --NAME or --NAME=VALUE; an unknown or bad one is said on the console and left out.
void ReadArgument(std::string_view arg, WebOptions& options) {
    if (!arg.starts_with("--")) return;
    arg.remove_prefix(2);
    const auto equals = arg.find('=');
    const std::string name(arg.substr(0, equals));
    const std::string value(equals == std::string_view::npos ? "" : arg.substr(equals + 1));
    GameOptions& game = options.game;
    try {
        if (name == "seed")
            game.seed = WholeNumber<std::uint64_t>(value);
        else if (name == "autopilot")
            game.autopilot = options.fixedSteps = true;
        else if (name == "autostart")
            game.autostart = true;
        else if (name == "invincible")
            game.invincible = true;
        else if (name == "fps")
            game.showFps = true;
        else if (name == "trace")
            game.tracePath = "/dev/stdout";
        else if (name == "language") {
            auto language = engine::SystemLanguageNamed(value);
            if (!language) throw BadValue("expects a language name, not '" + value + "'");
            game.language = language;
        } else
            throw BadValue("is not a setting of the game");
    } catch (const BadValue& e) {
        std::cerr << "voltrix: the address's " << name << " " << e.what() << "; left out\n";
    }
}

WebOptions ReadArguments(int argc, char** argv) {
    WebOptions options;
    for (int i = 1; i < argc; ++i) ReadArgument(argv[i], options);
    options.game.dataDir = "/data/voltrix";  // the page mounts /data from IndexedDB
    options.game.resourceRoots = {"/resources/generated", "/resources/kept"};
    options.game.audio = AudioMode::Device;
    return options;
}

struct WebRun {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<Game> game;
    std::unique_ptr<engine::StoredFolder> data;
    bool fixedSteps = false;
    double lastSeconds = 0;
    std::optional<GameState> reportedState;
};

WebRun run;

// The page's frame counter learns each state the game enters (scripts/measure-web times them).
void ReportState() {
    const auto* manager = GameManager::Instance();
    if (!manager || manager->CurrentGameState() == run.reportedState) return;
    run.reportedState = manager->CurrentGameState();
    const std::string name(GameStateName(*run.reportedState));
    EM_ASM({ Module.voltrixStats.entered(UTF8ToString($0)); }, name.c_str());
}

void Frame() {
    const double now = emscripten_get_now() / 1000.0;
    const double delta = std::clamp(now - run.lastSeconds, 0.0, kLongestFrame);
    run.lastSeconds = now;
    if (run.fixedSteps)
        run.game->Frame();
    else
        run.game->Frame(static_cast<float>(delta), delta);
    run.data->WriteBackIfChanged();
    EM_ASM({ Module.voltrixStats.frame($0); }, (emscripten_get_now() / 1000.0 - now) * 1000.0);
    ReportState();
    if (run.game->QuitRequested()) {
        emscripten_cancel_main_loop();
        run.game.reset();  // closes the stores
        run.data->WriteBackIfChanged();
        EM_ASM(Module.voltrixQuit());
    }
}

// A hidden tab is the application's pause, as a phone's home button is.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (run.game) run.game->ApplicationPause(event->hidden != 0);
    return EM_FALSE;
}

int Start(int argc, char** argv) {
    WebOptions options = ReadArguments(argc, argv);
    run.window =
        engine::Window::Open("Voltrix", options.game.screenWidth, options.game.screenHeight, false, std::cerr, true);
    if (!run.window) {
        std::cerr << "voltrix: this browser cannot draw the game (no WebGL canvas)\n";
        return 1;
    }
    EM_ASM(Module.voltrixFitSoftwareGL(GLctx));  // one pixel per CSS pixel in software GL (web/webgl.js)
    run.fixedSteps = options.fixedSteps;
    run.game = std::make_unique<Game>(options.game, std::cerr);
    run.game->ShowIn(*run.window);
    run.data = std::make_unique<engine::StoredFolder>(options.game.dataDir);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    run.lastSeconds = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace
}  // namespace voltrix

// The page's back action (web/shell.html) is the device's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void voltrix_press_back() { engine::Input::PressBack(); }

int main(int argc, char** argv) {
    try {
        return voltrix::Start(argc, argv);
    } catch (const voltrix::DataFolderInUse& e) {
        std::cerr << "voltrix: " << e.what() << "\n";
        return 1;
    }
}
