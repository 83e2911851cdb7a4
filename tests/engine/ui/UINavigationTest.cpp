// SPDX-License-Identifier: MIT
// Keyboard and gamepad navigation: a visible focus moved by the arrows, pressed by Enter, and
// the thrust key that presses it only where the interface covers the screen's centre.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/UIRenderer.h"
#include "support/UiFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::Key;

// A full-screen menu with a 2x2 grid of buttons (A B / C D) and, off to the side, a quit
// dialog that can be opened over it.
class UINavigationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        menu = &Panel("Menu", {0, 0, 1080, 1920});
        Add("A", *menu, {100, 600, 300, 150});
        Add("B", *menu, {680, 600, 300, 150});
        Add("C", *menu, {100, 1100, 300, 150});
        Add("D", *menu, {680, 1100, 300, 150});
        dialog = &Panel("Dialog", {0, 0, 1080, 1920});
        Add("Yes", *dialog, {390, 900, 300, 150});
        Show(*dialog, false);
    }
    void Add(const std::string& name, GameObject& parent, engine::Rect r) {
        auto& b = Control(name, parent, r);
        buttons[name] = &b;
        b.onClick.Subscribe([this, name] { clicks += name; });
    }
    static void Show(GameObject& panel, bool on) {
        auto* g = panel.GetComponent<engine::CanvasGroup>();
        g->alpha = on ? 1.0f : 0.0f;
        g->interactable = g->blocksRaycasts = on;
    }
    std::string FocusName() const {
        return events.FocusVisible() ? events.Focused()->gameObject().name() : std::string("-");
    }

    GameObject* menu = nullptr;
    GameObject* dialog = nullptr;
    std::map<std::string, Button*> buttons;
    std::string clicks;
};

TEST_F(UINavigationTest, ArrowsMoveAVisibleFocusToTheNeighbourInThatDirection) {
    EXPECT_EQ(FocusName(), "-");
    const struct {
        Key key;
        const char* focus;
    } steps[] = {
        {Key::Right, "A"},                                      // the first key shows the focus on the first control
        {Key::Right, "B"}, {Key::Down, "D"}, {Key::Down, "D"},  // nothing further down
        {Key::Left, "C"},  {Key::Up, "A"},
    };
    for (const auto& s : steps) {
        ui.Press(s.key);
        EXPECT_EQ(FocusName(), s.focus);
    }
    EXPECT_TRUE(clicks.empty()) << "moving presses nothing";
}

TEST_F(UINavigationTest, EnterPressesTheFocusedControlOncePerPressEvenWhenHeldOverAScreenSwitch) {
    buttons["B"]->onClick.Subscribe([this] { Show(*dialog, true); });
    ui.Press(Key::Enter);
    EXPECT_EQ(FocusName(), "A") << "Enter without a focus only shows it";
    EXPECT_TRUE(clicks.empty());
    ui.Press(Key::Right);
    Input::SetKey(Key::Enter, true);
    ui.Frames(10);
    EXPECT_EQ(clicks, "B");
    ui.Press(Key::Down);  // the dialog covers the menu: only its control can be reached
    EXPECT_EQ(FocusName(), "Yes");
    Input::SetKey(Key::Enter, false);
    ui.Frames(2);
    EXPECT_EQ(clicks, "B") << "the held key pressed once";
}

TEST_F(UINavigationTest, TheFocusLeavesWithItsScreenAndStepsBackForTheMouse) {
    ui.Press(Key::Down);
    EXPECT_EQ(FocusName(), "A");
    ui.TapAt({540, 300});  // the menu's backdrop
    EXPECT_EQ(FocusName(), "-") << "a finger or the mouse hides the focus";
    ui.Press(Key::Down);
    EXPECT_EQ(FocusName(), "A") << "the next key shows it where it was";
    Show(*menu, false);
    ui.Frames(1);
    EXPECT_EQ(events.Focused(), nullptr);
    ui.Press(Key::Up);
    EXPECT_EQ(FocusName(), "-") << "nothing to reach";
}

TEST_F(UINavigationTest, TheThrustKeyPressesTheFocusOnAMenuButStaysTheThrustDuringPlay) {
    ui.Press(Key::Right);
    Input::SetKey(Key::Primary, true);
    ui.Frames(1);
    EXPECT_EQ(clicks, "A");
    EXPECT_TRUE(Input::GetTouch(0).takenByInterface) << "the menu covers the centre";
    Input::SetKey(Key::Primary, false);
    ui.Frames(2);

    Show(*menu, false);  // play: nothing of the interface at the centre
    Input::SetKey(Key::Primary, true);
    ui.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetTouch(0).takenByInterface);
    EXPECT_EQ(clicks, "A");
}

TEST_F(UINavigationTest, TheFocusFrameIsDrawnOverTheFocusedControlOnlyWhileShown) {
    const engine::Color focus = buttons["A"]->focusColor;
    auto frames = [&] {
        engine::DrawList list;
        engine::UIRenderer::Draw(list);
        int n = 0;
        for (const auto& c : list.Commands()) n += c.kind == engine::DrawCommand::Kind::Rect && c.color == focus;
        return n;
    };
    EXPECT_EQ(frames(), 0);
    ui.Press(Key::Down);
    EXPECT_EQ(frames(), 4) << "four sides round the focused control";
    ui.TapAt({540, 300});
    EXPECT_EQ(frames(), 0);
}

}  // namespace
