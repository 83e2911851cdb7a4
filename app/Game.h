// SPDX-License-Identifier: MIT
#pragma once
// The whole game: stores, physics, the scenes and the frame loop, and what a frame does around
// the scenes (the autopilot's thumb, the window's events, the stores, audio, drawing). Without
// a window it paints into a NullPainter, so a headless frame draws as a windowed one does.
// The executable drives it from a window or headless; tests drive it frame by frame.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/Autopilot.h"
#include "app/GameOptions.h"
#include "engine/Context.h"
#include "engine/DirectoryLock.h"
#include "engine/FrameLoop.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioMixer.h"
#include "engine/net/JsonAnalyticsService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/ui/EventSystem.h"
#include "game/services/OnlineServices.h"
#include "game/services/OnlineStartup.h"

namespace engine {
class LocalGamesService;
class Window;
}  // namespace engine
class RunRecorder;

namespace voltrix {

// Thrown by Game's constructor when another process plays on the same data folder: two games
// writing one folder would undo each other's purchases and crystals.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// With --trace, a "frame_phases" line every this many frames (ten seconds at 60 frames a second).
constexpr int kPhaseTraceEvery = 600;
// Unwatched, one frame in this many is drawn into the null painter (once a second at 60 frames
// a second): nobody sees it, and the drawing still runs often enough for a fault in it to show.
constexpr int kUnwatchedDrawEvery = 60;

class Game final : public engine::FrameHost {
public:
    // Throws DataFolderInUse (before touching the folder's files) when the folder is taken.
    explicit Game(GameOptions options, std::ostream& log);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of the given length, every phase of it in engine::FrameLoop::Frame: the
    // autopilot's thumb (with --autopilot), the input (the window's events, when it has one),
    // the scenes, the stores, audio, the draw list and the painter.
    void Frame(float unscaledDelta, double realDelta);
    // One frame of `options.frameTime` in game and real time.
    void Frame() { Frame(options_.frameTime, options_.frameTime); }
    Autopilot* autopilot() { return autopilot_.get(); }
    // From now on frames take their input from the window's events and paint in it; the
    // window must outlive the game.
    void ShowIn(engine::Window& window);
    // Frames paint with `painter` (which must outlive the game) instead of the NullPainter.
    void PaintWith(engine::Painter& painter) { painter_ = &painter; }
    // The window was closed: the frame that saw it stopped after its input.
    bool WindowClosed() const { return windowClosed_; }
    // What the last drawn frame drew (every frame's, unless options.watched is false).
    const engine::DrawList& drawList() const { return drawList_; }
    const engine::NullPainter& nullPainter() const { return nullPainter_; }
    engine::FramePhases& phases() { return loop_.phases(); }
    void RunFrames(int count);
    // Runs frames until `done` returns true or `maxFrames` have passed; true if it did.
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void ApplicationPause(bool paused) { loop_.ApplicationPause(paused); }
    // The player said yes to the quit dialog: the caller ends the session.
    bool QuitRequested() const { return quitRequested_; }
    // The kept run the player asked to watch on the highscores screen, once: the caller plays
    // it (a game of its own on a folder of its own) and then opens this game again.
    std::optional<std::filesystem::path> TakeWatchRequest() { return std::exchange(watchRequest_, std::nullopt); }
    // Whether frames are drawn and presented (a watcher catching up draws only its last frame).
    void DrawFrames(bool on) { drawFrames_ = on; }
    // The scene and the interface as they stand drawn and presented again, nothing advanced.
    void Redraw();

    engine::Preferences& preferences() { return *preferences_; }
    engine::Context& context() { return context_; }
    // Tests change the services before the first frame, when the loading screen takes them.
    OnlineServices& online() { return online_; }
    OnlineStartup& onlineStartup() { return startup_; }
    engine::PhysicsWorld& physics() { return context_.Get<engine::PhysicsWorld>(); }
    engine::JsonAnalyticsService& analytics() { return *analytics_; }
    engine::AudioMixer& mixer() { return *mixer_; }
    engine::EventSystem& interfaceEvents() { return events_; }
    const GameOptions& options() const { return options_; }

private:
    void Steer() override;
    bool TakeInput() override;
    void CommitStores() override;
    void UpdateAudio(double realDelta) override;
    void Render() override;
    void Present() override;
    bool Draws() const;
    void TracePhases();
    void TraceResourceRoots() const;
    void OpenAudio();
    void UseOnlineServices(const std::filesystem::path& dataDir);
    void OpenUrl(const std::string& address);
    void LockDataFolder(const std::filesystem::path& dir);
    void ShowHighscoresOnce();

    GameOptions options_;
    std::ostream& log_;
    std::unique_ptr<engine::DirectoryLock> dataLock_;  // outlives the stores it protects
    std::unique_ptr<engine::Preferences> preferences_;
    std::unique_ptr<engine::AudioMixer> mixer_;  // attached to the context, which it outlives
    engine::Context context_;                    // outlives the scenes, which Shutdown ends before it goes
    OnlineServices online_;
    OnlineStartup startup_;
    std::shared_ptr<engine::JsonAnalyticsService> analytics_;
    std::shared_ptr<engine::LocalGamesService> localGames_;  // the scores wait for the file with the stores
    engine::FrameLoop loop_{context_};
    engine::EventSystem events_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<RunRecorder> recorder_;  // hears the input the autopilot and the window feed
    engine::Window* window_ = nullptr;
    engine::DrawList drawList_;
    engine::NullPainter nullPainter_;
    engine::Painter* painter_ = &nullPainter_;
    bool quitRequested_ = false;
    bool windowClosed_ = false;
    bool drawFrames_ = true;
    std::optional<std::filesystem::path> watchRequest_;
};

}  // namespace voltrix
