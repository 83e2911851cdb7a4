// SPDX-License-Identifier: MIT
#include "app/App.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

#include "app/FramePacing.h"
#include "app/Game.h"
#include "app/InputSession.h"
#include "app/MemoryTrace.h"
#include "app/OptionValues.h"
#include "app/ReplayWatch.h"
#include "app/ResourceLookup.h"
#include "app/WindowState.h"
#include "app/WindowWatch.h"
#include "engine/ResourceFolder.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/render/FontLocator.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"

namespace voltrix {

namespace {

struct AppOptions {
    GameOptions game;
    long frames = 0;  // 0: until the window closes (headless: forever)
    std::string screenshot;
    long screenshotFrame = 0;
    bool noVsync = false;        // uncapped frames in the window
    bool steppedWindow = false;  // --frame-time given: a window's frames advance by it, not by the clock
    std::filesystem::path resources;
    InputSessionOptions input;
    std::filesystem::path watch;
};

// Registers a flag that takes a value; `read` checks the text and stores it, throwing BadValue
// when it will not do. Every flag with a value goes through here, so each is checked whole.
template <class Read>
CLI::Option* AddValue(CLI::App& cli, const std::string& flag, const std::string& valueName, const std::string& help,
                      Read read) {
    auto* option = cli.add_option_function<std::string>(
        flag,
        [flag, read](const std::string& text) {
            try {
                read(text);
            } catch (const BadValue& e) {
                throw CLI::ValidationError(flag, e.what());
            }
        },
        help);
    return option->type_name(valueName);
}

// The help names each flag's value (--frames N) and nothing else: the descriptions say which
// flags go together, so CLI11's "Needs:" and "Excludes:" notes stay out.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        if (option->get_type_size() == 0 || option->get_type_name().empty()) return "";
        return " " + option->get_type_name();
    }
};

// A flag that takes a value must be given one: "--data-dir --autostart" is a missing folder,
// not a folder named "--autostart" (a value that really starts with "--" is written
// "--data-dir=--odd"), and so is "--data-dir= --autostart", whose value is empty.
void RequireValues(const CLI::App& cli, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--") && arg.ends_with("=")) {
            const std::string name(arg.substr(0, arg.size() - 1));
            const CLI::Option* option = cli.get_option_no_throw(name);
            if (option && option->get_items_expected_min() > 0)
                throw CLI::ArgumentMismatch(name + ": expects a value, not an empty text");
            continue;
        }
        const CLI::Option* option = cli.get_option_no_throw(argv[i]);
        if (!option || option->get_items_expected_min() == 0) continue;
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
            throw CLI::ArgumentMismatch(std::string(argv[i]) + ": expects a value");
        ++i;
    }
}

// Outputs named on the command line are checked before the game starts, so a run never goes
// on writing nowhere.
bool CheckOutputs(const AppOptions& options) {
    for (const std::string& path :
         {options.game.tracePath, options.screenshot, options.input.record.string(), options.game.audioOut.string()}) {
        if (path.empty() || CanWrite(path)) continue;
        std::cerr << "voltrix: cannot write to " << path << "\n";
        return false;
    }
    return true;
}

// A trace that stops taking lines (a full disk, /dev/full) ends the run as a failure.
bool TraceFailed(const AppOptions& options) {
    if (!GameTrace::Failed()) return false;
    std::cerr << "voltrix: cannot write the trace to " << options.game.tracePath << "\n";
    return true;
}

// An http or https address with something after the scheme.
std::string WebAddress(const std::string& text) {
    if (OnlineSettings::IsWebAddress(text)) return text;
    throw BadValue("expects an http:// or https:// address, not '" + text + "'");
}

// A language by its exact name, as the desktop's language is named ("ChineseTraditional").
engine::SystemLanguage LanguageValue(const std::string& text) {
    if (auto language = engine::SystemLanguageNamed(text)) return *language;
    std::string names;
    for (auto name : engine::SystemLanguageNames()) names += (names.empty() ? "" : ", ") + std::string(name);
    throw BadValue("expects a language name (" + names + "), not '" + text + "'");
}

// The online services' settings file first; the flags below override it member by member.
void AddOnlineOptions(CLI::App& cli, OnlineSettings& online) {
    online = OnlineSettings::Read(OnlineSettings::DefaultFile(), std::cerr);
    AddValue(cli, "--config-server", "URL", "Base address of the configuration server (prices)",
             [&](const std::string& v) { online.configServer = WebAddress(v); });
    AddValue(cli, "--analytics-url", "URL", "Address the analytics events are POSTed to",
             [&](const std::string& v) { online.analyticsUrl = WebAddress(v); });
    AddValue(cli, "--ping-address", "HOST[:PORT]", "HOST or HOST:PORT the connectivity check connects to",
             [&](const std::string& v) {
                 if (v.empty() || !online.SetPingTarget(v))
                     throw BadValue("expects HOST or HOST:PORT with a port from 1 to 65535, not '" + v + "'");
             });
    cli.add_flag("--offline", online.offline, "No network traffic at all, whatever the settings say");
}

// The game cannot show a thing without its resources and its text face: say what is missing
// instead of opening a blank game.
bool FindResources(AppOptions& options) {
    ResourceRoots found = FindResourceRoots(RunningExecutable(), options.resources);
    if (found.roots.empty()) {
        std::cerr << "voltrix: " << found.problem << "\n";
        return false;
    }
    options.game.resourceRoots = std::move(found.roots);
    return true;
}

// Checked before a window opens, so that a machine without a usable face gets a message that says
// which one is needed.
bool FindFont() {
    if (!engine::FontLocator::Find("sans").empty()) return true;
    std::cerr << "voltrix: no font to draw text with: it needs " << engine::FontLocator::Describe("sans") << "\n";
    return false;
}

// A headless autopilot game ends at its game over: one game a process.
bool AutopilotDone(const AppOptions& options) {
    auto* manager = GameManager::Instance();
    // Without a manager there is no state to read, and the run goes on. Only the headless loop
    // asks this; in the window the autopilot taps its way into the next game.
    return options.game.autopilot && manager && manager->CurrentGameState() == GameState::GameOver;
}

// Ends the run as a failure when the recording or the dump stops taking lines.
bool InputFailed(const InputSession& input) {
    const std::string failure = input.Failure();
    if (failure.empty()) return false;
    std::cerr << "voltrix: " << failure << "\n";
    return true;
}

// A headless run that keeps its mix renders the sound in step with the frames, through SDL's
// disk driver writing nowhere: the mix itself is what the backend writes to the file.
GameOptions HeadlessAudio(const GameOptions& options) {
    GameOptions out = options;
    if (out.audioOut.empty()) {
        std::cerr << "audio: headless run; the game runs silent\n";
        return out;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    out.audio = AudioMode::Stepped;
    return out;
}

int RunHeadless(const AppOptions& options, InputSession& input) {
    GameOptions unwatched = HeadlessAudio(options.game);
    unwatched.watched = false;
    Game game(unwatched, std::cerr);
    long frame = 0;
    while ((options.frames == 0 || frame < options.frames) && !game.QuitRequested()) {
        input.BeforeFrame(frame + 1, std::cerr);
        game.Frame();
        input.AfterFrame(++frame, std::cout);
        if (frame % kMemoryTraceEvery == 0) TraceMemory(frame);
        if (TraceFailed(options) || InputFailed(input)) return 1;
        if (AutopilotDone(options)) break;
    }
    TraceMemory(frame);
    return TraceFailed(options) ? 1 : 0;
}

// The window comes back where the player left it, kept in the state folder's window.json. A run
// of a set number of frames is a script's, and leaves the player's place alone.
class KeptPlacement {
public:
    KeptPlacement(engine::Window& window, const AppOptions& options)
        : window_(window),
          file_(WindowStateFile(EarlierFile(), std::cerr)),
          keep_(options.frames == 0 && !file_.empty()) {
        if (auto placement = engine::WindowPlacement::Load(file_, std::cerr)) {
            placement->fullscreen = placement->fullscreen || options.game.fullscreen;
            window_.Place(*placement);
        }
    }
    ~KeptPlacement() {
        if (keep_) window_.Placement().Save(file_, std::cerr);
    }
    KeptPlacement(const KeptPlacement&) = delete;
    KeptPlacement& operator=(const KeptPlacement&) = delete;

private:
    // Where versions before the state folder kept it: beside settings.json.
    static std::filesystem::path EarlierFile() {
        const auto settings = OnlineSettings::DefaultFile();
        return settings.empty() ? settings : settings.parent_path() / "window.json";
    }

    engine::Window& window_;
    // Must stay declared before keep_, whose initialiser reads it: members are initialised in the
    // order they are declared.
    std::filesystem::path file_;
    bool keep_;
};

// The application icon the build draws, kept among the resources.
void ShowIcon(engine::Window& window) {
    constexpr const char* kWindowIcon = "window-icon.png";
    const auto icon = engine::ResourceFolder::Find(kWindowIcon);
    if (icon.empty())
        std::cerr << "voltrix: no " << kWindowIcon << " among the resources; the window keeps the desktop's icon\n";
    else
        window.SetIcon(icon.string());
}

int RunWindowed(const AppOptions& options, InputSession& input) {
    auto window = engine::Window::Open("Voltrix", options.game.screenWidth, options.game.screenHeight,
                                       options.game.fullscreen, std::cerr, !options.noVsync);
    if (!window) {
        std::cerr << "voltrix: no display to open a window on; try --headless\n";
        return 1;
    }
    KeptPlacement placement(*window, options);
    GameOptions withSound = options.game;
    withSound.audio = AudioMode::Device;  // --audio-out keeps what the device plays
    auto game = std::make_unique<Game>(withSound, std::cerr);
    game->ShowIn(*window);
    ShowIcon(*window);  // once the game has set where its resources are
    using Clock = std::chrono::steady_clock;
    const auto interval = FrameInterval(options.noVsync, window->RefreshRate());
    auto last = Clock::now();
    for (long frame = 1; options.frames == 0 || frame <= options.frames; ++frame) {
        if (game->QuitRequested()) break;
        input.BeforeFrame(frame, std::cerr);
        const bool screenshot = !options.screenshot.empty() && frame == options.screenshotFrame;
        if (screenshot) window->ScreenshotNextFrame(options.screenshot);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // Real time advances by the same float as game time, so a replay carries one length a frame.
        const float step = static_cast<float>(dt);
        if (options.steppedWindow)
            game->Frame();  // a seeded run then plays as it does headless, whatever the machine's pace
        else
            game->Frame(step, step);
        if (game->WindowClosed()) break;
        input.AfterFrame(frame, std::cout);
        if (screenshot && window->ScreenshotFailed()) {
            std::cerr << "voltrix: cannot write the screenshot to " << options.screenshot << "\n";
            return 1;
        }
        if (TraceFailed(options) || InputFailed(input)) return 1;
        if (auto run = game->TakeWatchRequest()) {
            // The player's game closes (its data written and its folder let go) while the run
            // plays on a folder of its own, then opens again on the highscores screen.
            game.reset();
            GameOptions watching = withSound;
            watching.tracePath.clear();  // the trace and the mix are the player's session's
            watching.audioOut.clear();
            if (WatchInWindow(*run, watching, *window, std::cerr) == WatchEnd::WindowClosed) break;
            GameOptions back = withSound;
            back.showHighscores = true;
            game = std::make_unique<Game>(back, std::cerr);
            game->ShowIn(*window);
            last = Clock::now();
            continue;
        }

        auto spent = Clock::now() - now;
        if (spent < interval) std::this_thread::sleep_for(interval - spent);
    }
    return 0;
}

// Plays a kept run again headless: its final score on the standard output, 0 when it is the
// recorded one.
int Watch(const AppOptions& options) {
    std::string problem;
    const std::optional<Replay> replay = replayfile::Load(options.watch, problem);
    WatchResult result;
    if (!replay) {
        problem = options.watch.string() + " " + problem;
    } else if (problem = RefusalOf(replay->summary); problem.empty()) {
        result = WatchHeadless(*replay, HeadlessAudio(options.game), std::cerr);
        problem = result.problem;
    }
    if (!problem.empty()) {
        std::cerr << "voltrix: cannot watch the run: " << problem << "\n";
        return 1;
    }
    std::cout << "score " << result.score << std::endl;
    if (result.score == replay->summary.score) return 0;
    std::cerr << "voltrix: the run ended with " << result.score << " points when watched, " << replay->summary.score
              << " when played\n";
    return 1;
}

}  // namespace

int RunApp(int argc, char** argv) {
    AppOptions options;
    GameOptions& game = options.game;
    CLI::App cli{"Voltrix: fly the jet pack up the shaft, dodge the lasers."};
    cli.formatter(std::make_shared<HelpFormatter>());
    cli.set_version_flag("--version", "voltrix " VOLTRIX_VERSION "\nLicence: MIT",
                         "Print the version and the licence and exit");
    auto* headless = cli.add_flag("--headless", game.headless, "Run without a window or audio device");
    AddValue(cli, "--frames", "N", "Stop after N frames (0: never)",
             [&](const std::string& v) { options.frames = WholeNumber<long>(v, 0); });
    AddValue(cli, "--seed", "N", "Seed of the random source",
             [&](const std::string& v) { game.seed = WholeNumber<std::uint64_t>(v); });
    AddValue(cli, "--data-dir", "DIR", "Where the player's data is kept",
             [&](const std::string& v) { game.dataDir = NonEmptyPath(v); });
    AddValue(cli, "--screen", "WxH", "Logical screen size, WxH (default 1080x1920)", [&](const std::string& v) {
        ScreenSize size = ScreenSizeValue(v);
        game.screenWidth = size.width;
        game.screenHeight = size.height;
    });
    cli.add_flag("--fullscreen", game.fullscreen, "Start full screen");
    AddValue(cli, "--trace", "FILE", "Write game events as JSON lines to FILE",
             [&](const std::string& v) { game.tracePath = NonEmptyPath(v).string(); });
    cli.add_flag("--autostart", game.autostart, "Start a run as soon as the main menu shows");
    cli.add_flag("--autopilot", game.autopilot,
                 "The built-in player flies, seeded by --seed (headless: until the game is over)");
    cli.add_flag("--no-vsync", options.noVsync, "Draw frames as fast as they come, not at the display's pace");
    cli.add_flag("--invincible", game.invincible, "Testing: a laser hit is traced and counted but never kills");
    cli.add_flag("--fps", game.showFps, "Show the frame rate in the top-left corner");
    AddValue(cli, "--language", "NAME", "Show the game as on a desktop set to NAME (English, Portuguese, ...)",
             [&](const std::string& v) { game.language = LanguageValue(v); });
    AddValue(cli, "--audio-out", "FILE", "Write the mix to FILE as WAV (headless: rendered in step with the frames)",
             [&](const std::string& v) { game.audioOut = NonEmptyPath(v); });
    AddValue(cli, "--frame-time", "SECONDS",
             "Frame length in seconds (0.001 to 0.25), headless or, given, in the window", [&](const std::string& v) {
                 game.frameTime = FiniteNumber(v, 0.001f, 0.25f);
                 options.steppedWindow = true;
             });
    auto* screenshot = AddValue(cli, "--screenshot", "FILE",
                                "Save a PNG of the window at frame --screenshot-frame N (not with --headless)",
                                [&](const std::string& v) { options.screenshot = NonEmptyPath(v).string(); });
    auto* screenshotFrame = AddValue(cli, "--screenshot-frame", "N", "The frame --screenshot saves",
                                     [&](const std::string& v) { options.screenshotFrame = WholeNumber<long>(v, 1); });
    AddOnlineOptions(cli, game.online);
    AddValue(cli, "--replay", "FILE", "Feed the input from FILE: JSON lines of touches and keys by frame",
             [&](const std::string& v) { options.input.replay = NonEmptyPath(v); });
    AddValue(cli, "--record", "FILE", "Write this session's input to FILE, as --replay reads it",
             [&](const std::string& v) { options.input.record = NonEmptyPath(v); });
    AddValue(
        cli, "--watch", "FILE",
        "Play the kept run in FILE again, headless; print its score (exit 1 when it differs from the recorded one)",
        [&](const std::string& v) { options.watch = NonEmptyPath(v); });
    AddValue(cli, "--dump-ui", "N", "Print the interface tree as JSON after frame N",
             [&](const std::string& v) { options.input.dumpUiFrame = WholeNumber<long>(v, 1); });
    AddValue(cli, "--resources", "DIR",
             "Folder of the game's images, sounds and music (default: found beside the game)",
             [&](const std::string& v) { options.resources = NonEmptyPath(v); });
    screenshot->needs(screenshotFrame)->excludes(headless);
    screenshotFrame->needs(screenshot);
    try {
        RequireValues(cli, argc, argv);
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);  // the error and a line pointing to --help
        return 2;
    }
    if (!CheckOutputs(options) || !FindResources(options) || !FindFont()) return 1;
    std::string inputProblem;
    auto input = InputSession::Open(options.input, inputProblem);
    if (!input) {
        std::cerr << "voltrix: " << inputProblem << "\nRun with --help for more information.\n";
        return 2;
    }
    try {
        if (!options.watch.empty()) return Watch(options);
        return game.headless ? RunHeadless(options, *input) : RunWindowed(options, *input);
    } catch (const DataFolderInUse& e) {
        std::cerr << "voltrix: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace voltrix
