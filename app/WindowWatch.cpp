// SPDX-License-Identifier: MIT
#include "app/WindowWatch.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "app/FramePacing.h"
#include "app/Game.h"
#include "app/ReplayWatch.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "game/replay/ReplayFeed.h"
#include "game/ui/GUIManager.h"

namespace voltrix {

namespace {

// A stalled window (moved, hidden) picks up where it stopped rather than racing to catch up.
constexpr double kMostOwedSeconds = 0.25;
// At most this many of the run's frames between two drawn ones.
constexpr int kMostFramesADraw = 8;

// How the watching stands between polls: Run changes it, Step turns it into time owed, and ShowBar
// passes it to the bar.
struct Pace {
    bool paused = false;
    bool fast = false;
};

using Control = WatchBar::Control;

// What the player asked of the bar with this poll's input (the player's, exchanged in).
std::optional<Control> Asked(const engine::WindowEvents& events) {
    using engine::Input;
    using engine::Key;
    // The checks run in order of weight and the first match wins, so a poll with both a back key
    // and a pause key leaves.
    if (Input::BackKeyDown()) return Control::Leave;
    if (Input::GetKeyDown(Key::Primary) || Input::GetKeyDown(Key::Enter) || events.pauseRequested)
        return Control::Pause;
    if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Left)) return Control::Fast;
    auto* gui = GUIManager::Instance();
    if (!gui) return std::nullopt;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const engine::Touch touch = Input::GetTouch(i);
        // A finger counts only in the poll where it touches down, so holding it on a control asks
        // once rather than toggling on each poll.
        if (touch.phase != engine::TouchPhase::Began || touch.fingerId == Input::kPrimaryTouchId) continue;
        // Touches come with the origin at the bottom; the screen's rectangles at the top.
        const engine::Vec2 point{touch.position.x, Input::ScreenSize().y - touch.position.y};
        if (auto control = gui->watchBar.ControlAt(point)) return control;
    }
    return std::nullopt;
}

// How many of the next frames `owed` seconds cover.
int FramesOwed(const Replay& replay, const ReplayFeed& feed, double owed) {
    // Walks the coming frames, paying each one's recorded length out of a copy of the time owed.
    // With 0.05 s owed and frames of 0.016 s, three are due and 0.002 s is left over. A frame
    // exactly as long as what remains still counts.
    int count = 0;
    for (std::size_t i = feed.FramesPlayed(); i < replay.frames.size() && count < kMostFramesADraw; ++i) {
        if (replay.frames[i].real > owed) break;
        owed -= replay.frames[i].real;
        ++count;
    }
    return count;
}

// Steers a replayed game from the clock: Run polls the player and sets the pace, Step plays the
// frames that have come due. It keeps references to the replay and the window, so both must
// outlive it.
class Watch {
public:
    Watch(const Replay& replay, const GameOptions& options, engine::Window& window, std::ostream& log)
        : replay_(replay), feed_(replay), game_(options, log), window_(window) {
        game_.PaintWith(window);
    }

    WatchEnd Run() {
        using Clock = std::chrono::steady_clock;
        const auto interval = FrameInterval(false, window_.RefreshRate());
        auto last = Clock::now();
        for (;;) {
            const auto now = Clock::now();
            const double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            // The two exchanges are a pair around the poll: the first brings in the player's
            // input, the second puts it away before Step runs the game. Returning or stepping
            // between them would leave the wrong input in place.
            engine::Input::Exchange(player_);
            const engine::WindowEvents events = window_.PollEvents();
            const std::optional<Control> asked = Asked(events);
            engine::Input::Exchange(player_);
            if (events.quit) return WatchEnd::WindowClosed;
            if (asked == Control::Leave) return WatchEnd::Left;
            if (asked == Control::Pause) pace_.paused = !pace_.paused;
            if (asked == Control::Fast) pace_.fast = !pace_.fast;
            // This comes after the toggle, so losing focus pauses even when the same poll asked to
            // play on. Coming back does not resume by itself; the player has to ask.
            if (events.focusLost || events.minimized) pace_.paused = true;
            Step(dt);
            // Only the rest of the interval is slept, and a step that overran it is followed at
            // once by the next poll.
            const auto spent = Clock::now() - now;
            if (spent < interval) std::this_thread::sleep_for(interval - spent);
        }
    }

private:
    void Step(double dt) {
        // At double speed 0.016 s of clock time adds 0.032 s of the run. While paused nothing is
        // added, but a remainder already owed is kept for when play resumes.
        if (!pace_.paused) owed_ = std::min(owed_ + dt * (pace_.fast ? 2 : 1), kMostOwedSeconds);
        // The first frame opens the run's scene, and with it the bar.
        const int frames = started_ ? FramesOwed(replay_, feed_, owed_) : (feed_.Finished() ? 0 : 1);
        ShowBar();
        for (int i = 0; i < frames; ++i) {
            const ReplayFrame& frame = feed_.Next();
            // The opening frame is played with nothing owed yet, so the floor at zero keeps it
            // from leaving a debt that would delay the next ones.
            owed_ = std::max(0.0, owed_ - frame.real);
            // When several frames are due, drawing is on just for the last; the earlier ones still
            // advance the run.
            game_.DrawFrames(i == frames - 1);
            game_.Frame(frame.unscaled, frame.real);
        }
        started_ = true;
        game_.DrawFrames(true);
        // With no frame due, the picture is drawn again without taking one from the feed, so the
        // bar shows a change made while paused.
        if (frames == 0) {
            ShowBar();
            game_.Redraw();
        }
    }

    void ShowBar() {
        if (auto* gui = GUIManager::Instance()) gui->watchBar.Show(pace_.paused || feed_.Finished(), pace_.fast);
    }

    const Replay& replay_;
    ReplayFeed feed_;
    Game game_;
    engine::Window& window_;
    engine::Input::Apart player_;
    Pace pace_;
    double owed_ = 0;
    bool started_ = false;
};

}  // namespace

// Each check runs only if the earlier ones found no problem, and the first problem is the one
// logged. The replay and the folder are declared before the watch, so the game is destroyed before
// the things it plays from.
WatchEnd WatchInWindow(const std::filesystem::path& file, GameOptions base, engine::Window& window, std::ostream& log) {
    std::string problem;
    const std::optional<Replay> replay = replayfile::Load(file, problem);
    if (replay) problem = RefusalOf(replay->summary);
    WatchFolder folder;
    if (problem.empty() && folder.path().empty()) problem = "there is no temporary folder to play it in";
    if (!problem.empty()) {
        log << "voltrix: cannot watch " << file.string() << ": " << problem << "\n";
        return WatchEnd::Left;
    }
    GameOptions options = WatchOptions(*replay, std::move(base), folder.path());
    options.headless = false;
    options.watched = true;
    Watch watch(*replay, options, window, log);
    return watch.Run();
}

}  // namespace voltrix
