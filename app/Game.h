#pragma once
// The whole game without a window: stores, physics, the scenes and the frame loop. The
// executable drives it from a window or headless; tests drive it frame by frame.
#include <iosfwd>
#include <memory>
#include <stdexcept>

#include "app/Autopilot.h"
#include "app/GameOptions.h"
#include "engine/Context.h"
#include "engine/DirectoryLock.h"
#include "engine/FrameLoop.h"
#include "engine/Preferences.h"
#include "engine/net/JsonAnalyticsService.h"
#include "engine/ui/EventSystem.h"

namespace voltrix {

// Thrown by Game's constructor when another process plays on the same data folder: two games
// writing one folder would undo each other's purchases and crystals.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Game {
public:
    // Throws DataFolderInUse (before touching the folder's files) when the folder is taken.
    explicit Game(GameOptions options, std::ostream& log);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of `options.frameTime` in game and real time, input taken as it stands (the
    // autopilot's thumb first, when it flies).
    void Frame();
    // With --autopilot, its thumb moves for the coming frame; call before input is taken.
    void Steer();
    Autopilot* autopilot() { return autopilot_.get(); }
    // One frame of the given length; the caller has already moved input on (a window does).
    void Frame(float unscaledDelta, double realDelta);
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

    engine::Preferences& preferences() { return *preferences_; }
    engine::Context& context() { return context_; }
    engine::PhysicsWorld& physics() { return context_.physics; }
    engine::JsonAnalyticsService& analytics() { return *analytics_; }
    engine::AudioMixer& mixer() { return *context_.mixer; }
    engine::EventSystem& interfaceEvents() { return events_; }
    const GameOptions& options() const { return options_; }

private:
    void TraceResourceRoots() const;
    void OpenAudio();
    void UseOnlineServices(const std::filesystem::path& dataDir);
    void OpenUrl(const std::string& address);
    void LockDataFolder(const std::filesystem::path& dir);

    GameOptions options_;
    std::ostream& log_;
    std::unique_ptr<engine::DirectoryLock> dataLock_;  // outlives the stores it protects
    std::unique_ptr<engine::Preferences> preferences_;
    engine::Context context_;  // outlives the scenes, which Shutdown ends before it goes
    std::shared_ptr<engine::JsonAnalyticsService> analytics_;
    engine::FrameLoop loop_;
    engine::EventSystem events_;
    std::unique_ptr<Autopilot> autopilot_;
    bool quitRequested_ = false;
};

}  // namespace voltrix
