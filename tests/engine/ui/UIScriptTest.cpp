// SPDX-License-Identifier: MIT
// Scripted and recorded input (--replay, --record) and the interface dump (--dump-ui).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDump.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::InputScript;
using engine::Key;

// An empty result means the text was refused, and error then holds the message.
std::optional<InputScript> Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return InputScript::Parse(in, error);
}

// Each expected error is only a part of the message, so most rows can leave out the line number.
// The first row also shows that an empty line between two events is skipped.
TEST(UIScriptParseTest, AMalformedLineIsNamedWithWhatIsWrong) {
    struct Case {
        // Held as a std::string because one row contains zero bytes, at which a plain C string
        // would end.
        std::string text;
        const char* error;  // empty: parses
    };
    const std::string touch = "{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":2}\n";
    const Case cases[] = {
        {"{\"frame\":1,\"touch\":\"down\",\"x\":540,\"y\":960}\n\n{\"frame\":1,\"key\":\"back\",\"down\":true}\n", ""},
        {"{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":2}\nnot json\n", "line 2: not JSON"},
        {"[1,2]", "line 1: expects a JSON object"},
        {"{\"frame\":-1,\"key\":\"back\",\"down\":true}", "\"frame\" must be a whole number"},
        {"{\"frame\":1.5,\"key\":\"back\",\"down\":true}", "\"frame\" must be a whole number"},
        {"{\"touch\":\"down\",\"x\":1,\"y\":2}", "\"frame\" must be a whole number"},
        {"{\"frame\":1,\"touch\":\"tap\",\"x\":1,\"y\":2}", "\"touch\" must be"},
        {"{\"frame\":1,\"touch\":\"up\",\"x\":\"1\",\"y\":2}", "a touch needs a number \"x\""},
        {"{\"frame\":1,\"key\":\"jump\",\"down\":true}", "\"key\" must be one of"},
        {"{\"frame\":1,\"key\":\"enter\"}", "a key needs \"down\""},
        {"{\"frame\":1,\"key\":\"enter\",\"down\":true,\"touch\":\"up\"}", "one of \"touch\", \"key\" or \"wheel\""},
        {"{\"frame\":1,\"wheel\":{\"x\":0,\"y\":-0.5},\"x\":540,\"y\":960}", ""},
        {"{\"frame\":1,\"wheel\":{\"x\":0},\"x\":540,\"y\":960}", "\"wheel\" needs a number \"y\""},
        {"{\"frame\":1,\"wheel\":-1,\"x\":540,\"y\":960}", "\"wheel\" needs a number \"x\""},
        {"{\"frame\":1,\"wheel\":{\"x\":0,\"y\":1}}", "a wheel needs a number \"x\""},
        {"{\"frame\":1,\"key\":\"enter\",\"down\":true,\"when\":3}", "unknown member \"when\""},
        {"{\"frame\":5,\"key\":\"enter\",\"down\":true}\n{\"frame\":4,\"key\":\"enter\",\"down\":false}",
         "line 2: frame 4 comes after frame 5"},
        {touch + std::string(InputScript::kMaxLineBytes + 1, '['), "line 2: longer than 4096 bytes"},
        {touch + std::string(100000, '\0'), "line 2: longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto script = Parse(c.text, error);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(script) << c.text << ": " << error;
        } else {
            EXPECT_FALSE(script) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        }
    }
}

class UIScriptTest : public UiFixture {
protected:
    // Play covers x 340..740, y 800..1000. Its handler appends the current frame number, so
    // clickFrames tells both how many clicks there were and when: "5 " is one click, on frame 5.
    void SetUp() override {
        UiFixture::SetUp();
        auto& menu = Panel("Menu", {0, 0, 1080, 1920});
        play = &Control("Play", menu, {340, 800, 400, 200});
        play->onClick.Subscribe([this] { clickFrames += std::to_string(context.time.frameCount) + " "; });
    }
    // Runs `frames` frames, feeding the script before each as the app does.
    void Replay(InputScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The next frame's events must be in place before Frame() makes it, hence the count
            // plus one. Feeding the current number would make every event a frame late.
            script.Feed(context.time.frameCount + 1, log);
            Frame();
        }
    }
    engine::Button* play = nullptr;
    std::string clickFrames;
    // Takes what Feed reports about events it could not use as written.
    std::ostringstream log;
};

// The press of frame 3 is released on frame 5 and clicks. The press at x -40 never starts a touch,
// so the release on frame 8 has nothing to lift. The third finger stays at y 900 when its move is
// ignored, but its release cannot be dropped too or the touch would stay held; it ends at the
// bottom edge, off the button, and clicks nothing.
TEST_F(UIScriptTest, AReplayTapsAtItsFramesAndPositionsOffTheScreenAreIgnoredOrLiftedAtTheEdge) {
    std::string error;
    auto script = Parse(
        "{\"frame\":3,\"touch\":\"down\",\"x\":540,\"y\":900}\n"
        "{\"frame\":5,\"touch\":\"up\",\"x\":540,\"y\":900}\n"
        "{\"frame\":7,\"touch\":\"down\",\"x\":-40,\"y\":900}\n"  // off the screen: ignored
        "{\"frame\":8,\"touch\":\"up\",\"x\":540,\"y\":900}\n"    // lifts no touch
        "{\"frame\":10,\"touch\":\"down\",\"x\":540,\"y\":900}\n"
        "{\"frame\":11,\"touch\":\"move\",\"x\":540,\"y\":99999}\n"  // ignored, the finger stays
        "{\"frame\":12,\"touch\":\"up\",\"x\":540,\"y\":99999}\n",   // lifted at the bottom edge
        error);
    ASSERT_TRUE(script) << error;
    // Runs past the last event, on frame 12, so that its release has been handled before the
    // touches are counted.
    Replay(*script, 15);
    EXPECT_EQ(clickFrames, "5 ") << "the second tap never landed, the third was lifted off the control";
    EXPECT_EQ(Input::TouchCount(), 0) << "no touch left held";
    EXPECT_TRUE(script->Finished());
    const std::string said = log.str();
    EXPECT_NE(said.find("line 3: the touch at (-40, 900) is outside the screen; ignored"), std::string::npos) << said;
    EXPECT_NE(said.find("line 7"), std::string::npos) << said;
}

TEST_F(UIScriptTest, ARecordedSessionReplaysToTheSameClicksOnTheSameFrames) {
    std::ostringstream recorded;
    {
        // The recorder lives only in this block, so it is gone before its text is read and before
        // the replay feeds input of its own.
        engine::InputRecorder recorder(recorded);
        // What a window feeds: the mouse, a second finger (not written), keys; each batch
        // comes in for the frame after the one just made, as a window's events do.
        Frame();
        // One frame has been made, so input arriving now belongs to frame 2. This is the same
        // count plus one that Replay uses, which is what lets the recorded numbers match on the
        // way back.
        recorder.SetFrame(2);
        Input::PointerDown(0, UiDriver::ToTouch({540, 900}));
        Frame();
        recorder.SetFrame(3);
        // Finger 5 goes down while finger 0 is held. Only the first finger is written, so neither
        // this press nor its release shows up in the expected text.
        Input::PointerDown(5, UiDriver::ToTouch({100, 100}));
        Input::PointerMove(0, UiDriver::ToTouch({560, 905}));
        Frame();
        recorder.SetFrame(4);
        Input::PointerUp(0, UiDriver::ToTouch({560, 905}));
        Input::PointerUp(5, UiDriver::ToTouch({100, 100}));
        Frame();
        recorder.SetFrame(5);
        Input::SetKey(Key::Primary, true);
        Frame();
        recorder.SetFrame(6);
        Input::SetKey(Key::Primary, false);
        // The key's release and this press share frame 6. The parser refuses a frame number lower
        // than the one before it but accepts an equal one, and the two lines keep the order in
        // which they came in.
        Input::PointerDown(0, UiDriver::ToTouch({540, 900}));
        Frame();
        recorder.SetFrame(7);
        Input::Wheel({0, -1.5f}, UiDriver::ToTouch({300, 400}));
        // A cancel is given no position, so the line written for it repeats the finger's last one,
        // (540, 900).
        Input::PointerCancel(0);  // the window lost focus
        Frames(3);
    }
    // The positions are the interface coordinates that were handed to ToTouch, so a recording has
    // the same form as a script written by hand.
    EXPECT_EQ(recorded.str(),
              "{\"frame\":2,\"touch\":\"down\",\"x\":540.0,\"y\":900.0}\n"
              "{\"frame\":3,\"touch\":\"move\",\"x\":560.0,\"y\":905.0}\n"
              "{\"frame\":4,\"touch\":\"up\",\"x\":560.0,\"y\":905.0}\n"
              "{\"frame\":5,\"key\":\"thrust\",\"down\":true}\n"
              "{\"frame\":6,\"key\":\"thrust\",\"down\":false}\n"
              "{\"frame\":6,\"touch\":\"down\",\"x\":540.0,\"y\":900.0}\n"
              "{\"frame\":7,\"wheel\":{\"x\":0.0,\"y\":-1.5},\"x\":300.0,\"y\":400.0}\n"
              "{\"frame\":7,\"touch\":\"cancel\",\"x\":540.0,\"y\":900.0}\n");
    // Takes the live clicks and empties the string, so that the replay starts with none. Only the
    // release on frame 4 clicked; the press of frame 6 was canceled.
    const std::string live = std::exchange(clickFrames, "");
    EXPECT_EQ(live, "4 ");

    Clean();
    // Builds a new screen with a new play button, whose handler writes to the same clickFrames.
    // The strings hold absolute frame numbers, so they can only agree if the frame count starts
    // over as well.
    SetUp();
    std::string error;
    auto script = Parse(recorded.str(), error);
    ASSERT_TRUE(script) << error;
    Replay(*script, 12);
    EXPECT_EQ(clickFrames, live);
}

TEST_F(UIScriptTest, TheDumpShowsEachElementWithItsScreenRectangleStateAndText) {
    auto& label = Control<engine::Text>("PlayLabel", play->gameObject(), {0, 50, 400, 100});
    label.text = "PLAY";
    auto& sound = Control<engine::Toggle>("Sound", *engine::SceneManager::Find("Menu"), {40, 40, 100, 100});
    sound.SetIsOn(true);
    // Hidden has a group but no interface element of its own, so it gets no node in the dump. Its
    // child Ghost moves up to the top level instead, which makes two roots.
    auto& hiddenGroup = engine::GameObject::Create("Hidden").AddComponent<engine::CanvasGroup>();
    hiddenGroup.alpha = 0;
    Control("Ghost", hiddenGroup.gameObject(), {0, 0, 10, 10});
    play->interactable = false;

    const auto tree = engine::UIDump::Tree();
    ASSERT_EQ(tree.size(), 2u) << tree.dump();
    const auto& menu = tree[0];
    EXPECT_EQ(menu["name"], "Menu");
    EXPECT_EQ(menu["blocking"], true);
    // Children are listed in hierarchy order: Play was made in SetUp and comes first, and Sound,
    // added in this test, is second.
    const auto& playNode = menu["children"][0];
    EXPECT_EQ(playNode["name"], "Play");
    EXPECT_EQ(playNode["kind"], "button");
    EXPECT_EQ(playNode["interactable"], false);
    const auto& labelNode = playNode["children"][0];
    EXPECT_EQ(labelNode["text"], "PLAY");
    // Play's top at 800 plus the label's own 50 gives 850, so the dump holds added-up positions
    // and not the rect as it was set.
    EXPECT_EQ(labelNode["rect"]["y"], 850.0) << "in screen pixels";
    EXPECT_EQ(labelNode["blocking"], false);
    EXPECT_EQ(menu["children"][1]["on"], true);
    EXPECT_EQ(tree[1]["name"], "Ghost") << "under an object without an element, its elements stand for it";
    // Ghost itself was not changed; it is invisible because of the alpha of 0 on Hidden, which
    // applies even though Hidden is not in the dump.
    EXPECT_EQ(tree[1]["visible"], false);
}

}  // namespace
