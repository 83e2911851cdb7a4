// SPDX-License-Identifier: MIT
// The whole flow through the command line: the touches and keys of a player's session written
// as a --replay file (while the same session is played in this process, frame for frame), then
// the game started headless with it: it must show each screen in order and end at the quit
// dialog's yes with exit status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"
#include "game/core/PersistenceHelper.h"
#include "game/ui/GUIManager.h"
#include "support/HeadlessRunFixture.h"

namespace {

// Feeds the game's input as UiDriver does and writes each event down as a replay line: an
// event fed before the game's Nth frame is one of frame N.
class SessionWriter {
public:
    // Only references are kept, so the game and the stream must outlive the writer.
    SessionWriter(voltrix::Game& game, std::ostream& out) : game_(game), out_(out) {}
    // The count goes up after the game's frame has run. An event written between two calls
    // therefore belongs to frame frames_ + 1, the one about to run.
    void Frame() {
        game_.Frame();
        ++frames_;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The script gets the position as given, in the coordinates ScreenRect uses, while the live
    // input gets it with y flipped by ToTouch.
    void Down(engine::Vec2 at) {
        Write({{"touch", "down"}, {"x", at.x}, {"y", at.y}});
        engine::Input::PointerDown(kFinger, ToTouch(at));
    }
    void Move(engine::Vec2 at) {
        Write({{"touch", "move"}, {"x", at.x}, {"y", at.y}});
        engine::Input::PointerMove(kFinger, ToTouch(at));
    }
    void Up(engine::Vec2 at) {
        Write({{"touch", "up"}, {"x", at.x}, {"y", at.y}});
        engine::Input::PointerUp(kFinger, ToTouch(at));
    }
    // `key` drives the live game and `name` goes into the script. Nothing checks that they mean
    // the same key, so the caller must pass a matching pair.
    void Key(engine::Key key, const char* name, bool down) {
        Write({{"key", name}, {"down", down}});
        engine::Input::SetKey(key, down);
    }
    // Presses the centre of the named element, holds for one frame, releases and runs two more, so
    // a tap takes three frames. False means that there is no such object or that it has no
    // UIElement; true does not say that the control reacted.
    bool Tap(const std::string& name) {
        engine::GameObject* obj = engine::SceneManager::Find(name);
        auto* e = obj ? obj->GetComponent<engine::UIElement>() : nullptr;
        if (!e) return false;
        const engine::Rect r = e->ScreenRect();
        const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        Down(at);
        Frame();
        Up(at);
        Frames(2);
        return true;
    }
    // Each step is one frame, and the last one (i == steps) lands exactly on `to`. From x 900 to
    // 400 in 6 steps the finger moves about 83 units a frame, and the whole swipe takes 1 + 6 + 2
    // = 9 frames.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int steps) {
        Down(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Up(to);
        Frames(2);
    }
    // Press and release fall in different frames, so the game runs one whole frame with the key
    // down.
    void Back() {
        Key(engine::Key::Back, "back", true);
        Frame();
        Key(engine::Key::Back, "back", false);
        Frame();
    }
    long frames() const { return frames_; }

private:
    // Down, Move and Up share one id, so that together they make a single touch.
    static constexpr int kFinger = 1;
    // Turns y over: on a screen 1000 high, y 900 becomes 100.
    static engine::Vec2 ToTouch(engine::Vec2 screen) { return {screen.x, engine::Input::ScreenSize().y - screen.y}; }
    // Puts the frame number first and the event's own fields after it in their given order. A
    // touch before any frame has run starts with "frame":1.
    void Write(nlohmann::ordered_json event) {
        nlohmann::ordered_json line = {{"frame", frames_ + 1}};
        for (auto& [k, v] : event.items()) line[k] = v;
        out_ << line.dump() << '\n';
    }
    voltrix::Game& game_;
    std::ostream& out_;
    long frames_ = 0;
};

class ReplayFlowTest : public HeadlessRunFixture {
protected:
    static GameState Now() { return State(); }
    static std::string Panel() {
        auto* gui = GUIManager::Instance();
        return gui ? gui->GetNameCurrentPanel() : std::string();
    }
    // Tests the condition before each frame, so none is run if it already holds, and once more at
    // the end, so that the last allowed frame counts too. The frames go through the writer to keep
    // the script's numbering right.
    template <class Pred>
    static bool Until(SessionWriter& s, Pred done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) s.Frame();
        return done();
    }
    // Lines that are not valid JSON are skipped instead of throwing, and a trace that cannot be
    // opened gives an empty list.
    static std::vector<std::string> Panels(const std::filesystem::path& trace) {
        std::vector<std::string> names;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j["event"] == "panel") names.push_back(j["name"]);
        }
        return names;
    }
};

TEST_F(ReplayFlowTest, ARecordedSessionReplaysHeadlessThroughEveryScreenToTheQuitDialog) {
    options.autostart = false;
    // The replay below gets a different data folder, so that what this session saves cannot change
    // which screens the replay shows.
    const auto played = dir / "played";
    options.dataDir = played;
    options.tracePath = (dir / "played.jsonl").string();
    std::ostringstream script;
    std::vector<std::string> inProcess;
    long lastFrame = 0;
    {
        // The game lives in this block only: it is gone before its trace is read and before the
        // second process starts.
        voltrix::Game game(options, log);
        SessionWriter s(game, script);
        auto atMenu = [] {
            return GUIManager::Instance() && Now() == GameState::MainMenu && Panel() == "MainMenuPanel";
        };
        ASSERT_TRUE(Until(s, atMenu, 600));
        s.Frames(10);
        ASSERT_TRUE(s.Tap("PlayButton"));
        for (int page = 1; page < 8; ++page) {
            s.Swipe({900, 900}, {400, 900}, 6);
            s.Frames(40);
        }
        ASSERT_TRUE(s.Tap("helpTxtPlay"));
        ASSERT_TRUE(Until(
            s, [] { return Now() == GameState::Start; }, 1200));
        s.Frames(30);
        ASSERT_TRUE(s.Tap("PauseButton"));
        ASSERT_TRUE(s.Tap("PauseResumeButton"));
        ASSERT_TRUE(Until(
            s, [] { return Now() == GameState::GameOver; }, 1800));
        s.Frames(30);
        // The menu after a run comes with a new GUIManager. The old pointer is kept just for
        // comparison, so that the wait cannot end on the old scene.
        GUIManager* first = GUIManager::Instance();
        ASSERT_TRUE(s.Tap("PlayAgainButton"));
        ASSERT_TRUE(Until(
            s, [&] { return GUIManager::Instance() != first && atMenu(); }, 900));
        s.Frames(10);
        ASSERT_TRUE(s.Tap("PlayButton"));
        ASSERT_TRUE(Until(
            s, [] { return Now() == GameState::Start; }, 1200));
        s.Frames(30);
        // The second run is paused with the back key, the first was with the button; both must
        // lead to the same panel.
        s.Back();
        ASSERT_EQ(Panel(), "PausePanel");
        ASSERT_TRUE(s.Tap("PauseResumeButton"));
        ASSERT_TRUE(Until(
            s, [] { return Now() == GameState::GameOver; }, 1800));
        s.Frames(30);
        GUIManager* second = GUIManager::Instance();
        ASSERT_TRUE(s.Tap("PlayAgainButton"));
        ASSERT_TRUE(Until(
            s, [&] { return GUIManager::Instance() != second && atMenu(); }, 900));
        s.Frames(10);
        s.Back();
        ASSERT_TRUE(s.Tap("QuitGameYesButton"));
        ASSERT_TRUE(game.QuitRequested());
        lastFrame = s.frames();
    }
    inProcess = Panels(options.tracePath);
    const auto file = dir / "session.jsonl";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the command reads it.
    std::ofstream(file) << script.str();

    const auto trace = dir / "replayed.jsonl";
    // The config folder is redirected into the test's own, and the dummy audio driver needs no
    // sound device. The frame count is the session's length plus 600 to spare.
    const std::string command = "XDG_CONFIG_HOME='" + dir.string() + "' SDL_AUDIODRIVER=dummy '" VOLTRIX_EXECUTABLE +
                                std::string("' --headless --data-dir '") + (dir / "replayed").string() +
                                "' --replay '" + file.string() + "' --trace '" + trace.string() + "' --frames " +
                                std::to_string(lastFrame + 600) + " > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Help comes in the first run only. The quit dialog adds no panel after the last menu, which
    // is why its button is looked for separately below.
    const std::vector<std::string> expected = {"MainMenuPanel", "HelpPanel",     "PausePanel", "ReadyPanel",
                                               "GameOverPanel", "MainMenuPanel", "PausePanel", "ReadyPanel",
                                               "GameOverPanel", "MainMenuPanel"};
    EXPECT_EQ(inProcess, expected);
    EXPECT_EQ(Panels(trace), expected) << "the replay shows every screen in order";
    std::ifstream in(trace);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find(R"("control":"QuitGameYesButton")"), std::string::npos) << "and ends at the quit dialog's yes";
}

}  // namespace
