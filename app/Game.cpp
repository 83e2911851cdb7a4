// SPDX-License-Identifier: MIT
#include "app/Game.h"

#include <SDL.h>

#include "app/ResourceLookup.h"

#include <ostream>

#include "engine/Random.h"
#include "engine/ResourceFolder.h"
#include "engine/SceneManager.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/games/LocalGamesService.h"
#include "engine/input/Input.h"
#include "engine/inventory/Inventory.h"
#include "engine/net/HttpClient.h"
#include "engine/net/JsonAnalyticsService.h"
#include "engine/net/SystemNetwork.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/replay/ReplayFeed.h"
#include "game/replay/RunRecorder.h"
#include "game/services/OnlineServices.h"
#include "game/services/OnlineStartup.h"
#include "game/store/SpaceStoreManager.h"
#include "game/ui/GUIManager.h"
#include "scenes/AudioScene.h"
#include "scenes/Scenes.h"

namespace voltrix {

// Builds a whole game on one data folder, runs it frame by frame and takes it down again. The
// constructor locks the folder before opening any store in it, then sets up services, audio and
// scenes; a folder held by another process ends construction with DataFolderInUse. Frame hands
// each frame to the loop, which has this object as its host, with the recorder wrapped around it.
// Much of the state lives in static holders such as SceneManager and PersistenceHelper, so the
// destructor has to detach them before the members they point to are destroyed.
void Game::LockDataFolder(const std::filesystem::path& dir) {
    dataLock_ = std::make_unique<engine::DirectoryLock>(dir, "voltrix.db");
    switch (dataLock_->result()) {
        case engine::DirectoryLock::Result::Acquired: return;
        case engine::DirectoryLock::Result::HeldElsewhere:
            throw DataFolderInUse("the data folder " + dir.string() + " is in use by another game (process " +
                                  dataLock_->detail() + "); close it first or choose another folder with --data-dir");
        case engine::DirectoryLock::Result::Unavailable:
            // A folder that takes no lock (read-only, or no flock on its file system) still
            // plays; the stores report their own trouble with it.
            log_ << "cannot lock the data folder " << dir.string() << " (" << dataLock_->detail() << ")\n";
            return;
    }
}

// The order is load-bearing: the folder, its lock, the stores, a resumed state put into them, the
// trace, audio and the loop, and the scenes last. If the lock throws, no store has been opened and
// the destructor does not run.
Game::Game(GameOptions options, std::ostream& log) : options_(std::move(options)), log_(log) {
    // Input is static, so whatever an earlier game in this process left there is cleared first.
    engine::Input::Reset();
    engine::Input::SetScreenSize({static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
    context_.random.Seed(options_.seed);
    context_.watched = options_.watched;
    engine::ResourceFolder::SetRoots(options_.resourceRoots.empty() ? BuildTreeResourceRoots()
                                                                    : options_.resourceRoots);

    std::filesystem::path dir =
        options_.dataDir.empty() ? engine::Preferences::DefaultDataDir("voltrix") : options_.dataDir;
    engine::Preferences::EnsureDir(dir, log_);
    LockDataFolder(dir);
    engine::SceneManager::Open(context_);
    // Preferences, the inventory and the local games service all use this same file.
    // PersistenceHelper gets only a bare pointer; preferences_ remains the owner.
    preferences_ = engine::Preferences::Open(dir / "voltrix.db", log_);
    PersistenceHelper::UseStore(preferences_.get());
    SpaceStoreManager::UseInventoryFile(dir / "voltrix.db", &log_);
    // Needs the open preferences, and must be done before a scene loads and reads them.
    if (options_.resume) ResumeAt(*options_.resume, *preferences_, context_, dir / "voltrix.db", log_);
    UseOnlineServices(dir);
    // A trace that cannot be written is logged and the game goes on without it.
    if (!options_.tracePath.empty() && !GameTrace::Open(options_.tracePath, context_.time))
        log_ << "cannot write the trace to " << options_.tracePath << "\n";
    TraceResourceRoots();

    OpenAudio();
    loop_.SetPhysics(&context_.Get<engine::PhysicsWorld>());
    loop_.SetInputRouter(&events_);
    loop_.SetHost(this);
    // Asks whether a trace is open, so it has to follow GameTrace::Open.
    loop_.phases().SetTiming(GameTrace::Enabled());
    // Part of a physics step was left over when the run was saved; taking it up again keeps the
    // steps falling in the same frames.
    if (options_.resume) loop_.SetStepRemainder(options_.resume->stepRemainder);

    SceneSettings settings;
    // The autopilot implies autostart, and the recorder below stores this combined value, not the
    // bare option.
    settings.autostart = options_.autostart || options_.autopilot;
    settings.invincible = options_.invincible;
    settings.showFps = options_.showFps;
    settings.language = options_.language;
    // Only raises a flag, so the game is not torn down from within the scene that asks. This and
    // the other callbacks hold `this` and must not be called once the game is gone.
    settings.platform.quit = [this] { quitRequested_ = true; };
    settings.platform.openUrl = [this](const std::string& address) { OpenUrl(address); };
    settings.platform.replays = ReplayShelf::FolderIn(dir);
    // The two literals are joined by the compiler, so VOLTRIX_VERSION must expand to a string
    // literal.
    settings.platform.version = "voltrix " VOLTRIX_VERSION;
    settings.platform.watch = [this](const std::filesystem::path& run) { watchRequest_ = run; };
    RegisterScenes(settings);
    // The scenes are registered just above, so the index has something to refer to. A resumed run
    // goes straight to the game scene.
    engine::SceneManager::LoadScene(options_.resume ? kGameSceneIndex : kLoadingSceneIndex);
    if (options_.autopilot) autopilot_ = std::make_unique<Autopilot>(options_.seed);
    // A resumed run is not recorded.
    if (options_.keepReplays && !options_.resume) {
        const RunRecorder::Setup setup{kGameSceneIndex, settings.platform.version, settings.autostart,
                                       settings.invincible};
        recorder_ = std::make_unique<RunRecorder>(ReplayShelf(ReplayShelf::FolderIn(dir)), setup, *preferences_,
                                                  context_, log_);
    }
}

// Called once the roots are set and the trace has had its chance to open.
void Game::TraceResourceRoots() const {
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& root : engine::ResourceFolder::Roots()) roots.push_back(root.string());
    GameTrace::Emit("resources", {{"roots", roots}});
}

// Taken down roughly in reverse. The recorder goes first because it was given the preferences and
// the context, then the scenes, then the services. The lock is a member, so it outlasts this body.
Game::~Game() {
    recorder_.reset();
    engine::SceneManager::Shutdown();
    startup_.Take();  // a check still running uses these services
    online_ = {};
    // preferences_ is destroyed after this body, so the static helper must let go of it here.
    PersistenceHelper::UseStore(nullptr);
    // The balances belong to this game's folder: a game made after this one, on whatever
    // folder, reads its own. Closed while the folder is still locked.
    engine::Inventory::Close();
    SpaceStoreManager::UseInventoryFile({}, nullptr);
    GameTrace::Close();
}

// Headless there is no desktop to show a page on: the address goes to the log instead.
void Game::OpenUrl(const std::string& address) {
    // Headless, the test stops before SDL is called. Otherwise a nonzero result means no browser
    // opened, and the address is logged as well.
    if (options_.headless || SDL_OpenURL(address.c_str()) != 0) log_ << "open " << address << " in a browser\n";
}

// Sound is optional: a device that does not open leaves the game silent, not stopped.
void Game::OpenAudio() {
    std::unique_ptr<engine::AudioBackend> backend;
    if (options_.audio != AudioMode::Silent)
        backend = engine::SdlAudioBackend::Open(log_, options_.audio == AudioMode::Stepped, options_.audioOut);
    // Covers both the silent mode and a failed Open, so the mixer is given a backend in either
    // case.
    if (!backend) backend = std::make_unique<engine::SilentAudioBackend>();
    mixer_ = std::make_unique<engine::AudioMixer>(std::move(backend));
    context_.Attach(*mixer_);
    ConfigureMixer(*mixer_);
    mixer_->onStart = [](const std::string& source, const std::string& clip, engine::AudioGroup group) {
        // The fields are built only for a trace that is written: sounds start in most frames.
        if (group == engine::AudioGroup::Effects && GameTrace::Enabled())
            GameTrace::Emit("sfx", {{"source", source}, {"clip", clip}});
    };
}

// Offline, network and http stay null, and the analytics service is handed that null http.
void Game::UseOnlineServices(const std::filesystem::path& dataDir) {
    OnlineServices& services = online_;
    services.settings = options_.online;
    // Offline by the settings, the game never so much as opens a socket. The browser build has
    // no sockets: there the game is always offline.
#ifndef __EMSCRIPTEN__
    if (services.settings.MayGoOnline()) {
        services.network = std::make_shared<engine::SystemNetwork>();
        services.http = std::make_shared<engine::CurlHttpClient>();
    }
#endif
    // Must follow the block above, since it takes its own share of services.http.
    analytics_ =
        std::make_shared<engine::JsonAnalyticsService>(dataDir, services.settings.analyticsUrl, services.http, log_);
    services.analytics = analytics_;
    // Kept under its concrete type as well, because CommitStores calls CommitPending on it.
    localGames_ = std::make_shared<engine::LocalGamesService>(dataDir / "voltrix.db", log_);
    services.games = localGames_;
    context_.Attach(online_);
    context_.Attach(startup_);
}

// Only a pointer to the window is kept, so the window must outlive its use here. Without this call
// window_ stays null and TakeInput polls nothing.
void Game::ShowIn(engine::Window& window) {
    window_ = &window;
    context_.Attach<engine::FullScreen>(window);  // for the settings screen's switch
    PaintWith(window);
}

// The recorder notes the step remainder before the loop can change it, and the deltas once the
// frame has run.
void Game::Frame(float unscaledDelta, double realDelta) {
    if (recorder_) recorder_->BeforeFrame(loop_.StepRemainder());
    loop_.Frame(unscaledDelta, realDelta);
    if (recorder_) recorder_->AfterFrame(unscaledDelta, realDelta);
    if (options_.showHighscores) ShowHighscoresOnce();
    TracePhases();
}

// Tried after each frame until the main menu is up, since neither manager need exist while scenes
// are loading.
void Game::ShowHighscoresOnce() {
    auto* game = GameManager::Instance();
    auto* gui = GUIManager::Instance();
    if (!game || !gui || game->CurrentGameState() != GameState::MainMenu) return;
    // Cleared before the leaderboard opens, which makes it a single opening.
    options_.showHighscores = false;
    gui->LeaderboardAction();
}

// Paints the current state without advancing the game; Draws can still turn it down.
void Game::Redraw() {
    Render();
    Present();
}

// The autopilot acts first, so that the recorder can take in what it did this frame.
void Game::Steer() {
    if (autopilot_) autopilot_->BeforeFrame();
    if (recorder_) recorder_->AfterSteer();
}

// False means the window was closed; without a window it is true each time.
bool Game::TakeInput() {
    if (!window_) {
        engine::Input::BeginFrame();
        return true;
    }
    const engine::WindowEvents events = window_->PollEvents();
    if (events.quit) {
        windowClosed_ = true;
        return false;
    }
    // Pausing is handled before resuming, so if focus is both lost and regained within one poll,
    // the game ends up running.
    if (events.focusLost || events.minimized) loop_.ApplicationPause(true);
    if (events.focusGained || events.restored) loop_.ApplicationPause(false);
    if (events.pauseRequested) {  // the same pause as the system's: it acts only during play
        loop_.ApplicationPause(true);
        loop_.ApplicationPause(false);
    }
    return true;
}

// Writes the file refused (locked elsewhere, a full disk) go in as soon as it allows.
void Game::CommitStores() {
    preferences_->CommitPending();
    engine::Inventory::Instance().CommitPending();
    localGames_->CommitPending();
}

void Game::UpdateAudio(double realDelta) { mixer_->Update(realDelta); }

// Render and Present each ask this, so the frame count must not move between them, or a list could
// be built and never shown. An unwatched game draws only on frames whose count divides evenly by
// kUnwatchedDrawEvery.
bool Game::Draws() const {
    return drawFrames_ && (options_.watched || context_.time.frameCount % kUnwatchedDrawEvery == 0);
}

void Game::Render() {
    if (!Draws()) return;
    drawList_.Clear();
    // The scene goes into the list before the interface, which is then painted over it.
    engine::SceneRenderer::Render(drawList_);
    engine::UIRenderer::Draw(drawList_);
}

void Game::Present() {
    if (!Draws()) return;
    // Without a main camera the background is opaque black.
    const engine::Camera* camera = engine::Camera::main();
    painter_->Present(drawList_, camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1});
}

// Every kPhaseTraceEvery frames: each phase's mean over them, and the slowest frame's phases.
void Game::TracePhases() {
    engine::FramePhases& phases = loop_.phases();
    // Counts frames since the last Restart, so each trace line covers its own stretch and none is
    // reported twice.
    if (phases.Frames() < kPhaseTraceEvery) return;
    // Timed without a trace (a benchmark), the window only starts again: the line's fields
    // are heap allocations nobody reads.
    if (!GameTrace::Enabled()) return phases.Restart();
    // Phase times are kept in seconds and written in microseconds: 0.002 becomes 2000.
    auto micros = [](const engine::FramePhases::Seconds& seconds) {
        nlohmann::json out = nlohmann::json::object();
        for (std::size_t i = 0; i < engine::kFramePhaseCount; ++i)
            out[std::string(engine::FramePhaseName(static_cast<engine::FramePhase>(i)))] = seconds[i] * 1e6;
        return out;
    };
    GameTrace::Emit("frame_phases", {{"frames", phases.Frames()},
                                     {"mean_us", micros(phases.Mean())},
                                     {"slowest_frame", phases.SlowestFrame()},
                                     {"slowest_us", micros(phases.Slowest())}});
    // Only after the line is written, as it clears the figures the line reads.
    phases.Restart();
}

// A count of zero or less runs nothing. A quit request or a closed window does not cut the loop
// short.
void Game::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

}  // namespace voltrix
