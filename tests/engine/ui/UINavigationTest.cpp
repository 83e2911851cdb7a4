// SPDX-License-Identifier: MIT
// Keyboard, gamepad and wheel navigation: a visible focus moved by the arrows, pressed by Enter,
// the thrust key that presses it only where the interface covers the screen's centre, and a
// scrolling list that the focus and the wheel move.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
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
    ui.Press(Key::Right);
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

TEST_F(UINavigationTest, EnterOnAScreenJustOpenedPressesItsFirstControlAtOnceButNeverAnUnseenOneOnIt) {
    Add("No", *dialog, {390, 1200, 300, 150});
    buttons["No"]->focusFirst = true;
    buttons["B"]->onClick.Subscribe([this] { Show(*dialog, true); });
    auto& setting = Control<engine::Toggle>("Setting", *menu, {100, 300, 300, 150});
    setting.onValueChanged.Subscribe([this](bool) { clicks += "Setting"; });
    ui.Press(Key::Enter);
    EXPECT_EQ(clicks, "A") << "the menu's top-left button, at once: never a switch above it";
    EXPECT_EQ(FocusName(), "A");

    ui.Tap("B");  // the mouse opens the dialog
    ui.Press(Key::Enter);
    EXPECT_EQ(clicks, "ABNo") << "the control the dialog starts on";
    EXPECT_EQ(FocusName(), "No");

    ui.TapAt({540, 300});  // the mouse again, on the same screen: the focus steps back
    ui.Press(Key::Enter);
    EXPECT_EQ(clicks, "ABNo") << "the first Enter shows the focus where it was";
    EXPECT_EQ(FocusName(), "No");

    Show(*dialog, false);
    Show(*menu, false);  // play: one control in a corner, the game at the centre
    auto& corner = Panel("Hud", {0, 0, 1080, 1920}, false);
    Add("Pause", corner, {900, 40, 140, 140});
    ui.Press(Key::Enter);
    EXPECT_EQ(FocusName(), "Pause") << "where the game shows through, Enter only shows the focus";
    EXPECT_EQ(clicks, "ABNo");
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

// A list of six rows, 250 apart, in a view that shows two and a half of them, alone on screen.
class ScrollingListTest : public UINavigationTest {
protected:
    void SetUp() override {
        UINavigationTest::SetUp();
        Show(*menu, false);
        auto& screen = Panel("List", {0, 0, 1080, 1920});
        auto& viewObject = GameObject::Create("View", screen);
        view = &viewObject.AddComponent<engine::ScrollRect>();
        view->rect = {0, 300, 1080, 620};
        view->horizontal = false;
        view->movementType = engine::ScrollRect::MovementType::Clamped;
        auto& content = GameObject::Create("Rows", viewObject).AddComponent<engine::UIElement>();
        content.rect = {0, 0, 1080, 1500};
        view->content = &content;
        for (int i = 0; i < 6; ++i)
            Add("R" + std::to_string(i), content.gameObject(), {100, 250.0f * static_cast<float>(i), 880, 200});
        Add("Back", screen, {390, 1500, 300, 150});
    }
    float Scrolled() const { return -view->ContentPosition().y; }
    void WheelAt(engine::Vec2 at, engine::Vec2 notches) {
        Input::Wheel(notches, UiDriver::ToTouch(at));
        ui.Frames(1);
    }

    engine::ScrollRect* view = nullptr;
};

TEST_F(ScrollingListTest, TheArrowsReachRowsScrolledOutOfViewAndBringEachWhollyIntoView) {
    const struct {
        Key key;
        const char* focus;
        float scrolled;
    } steps[] = {
        {Key::Down, "R0", 0},   {Key::Down, "R1", 0},   {Key::Down, "R2", 80},  // 500..700 in a view of 620
        {Key::Down, "R3", 330}, {Key::Down, "R4", 580}, {Key::Down, "R5", 830}, {Key::Down, "Back", 830},
        {Key::Up, "R5", 830},   {Key::Up, "R4", 830},   {Key::Up, "R3", 750},   {Key::Up, "R2", 500},
        {Key::Up, "R1", 250},   {Key::Up, "R0", 0},
    };
    for (const auto& s : steps) {
        ui.Press(s.key);
        EXPECT_EQ(FocusName(), s.focus);
        EXPECT_FLOAT_EQ(Scrolled(), s.scrolled) << "at " << s.focus;
    }
}

TEST_F(ScrollingListTest, TheWheelScrollsTheViewUnderTheMouseWithinItsContent) {
    WheelAt({540, 600}, {0, -2});
    EXPECT_FLOAT_EQ(Scrolled(), 2 * view->wheelStep) << "down by two notches";
    WheelAt({540, 600}, {0, 0.5f});
    EXPECT_FLOAT_EQ(Scrolled(), 1.5f * view->wheelStep) << "half a notch back, as a touchpad gives";
    WheelAt({540, 1600}, {0, -3});
    EXPECT_FLOAT_EQ(Scrolled(), 1.5f * view->wheelStep) << "the mouse is not over the list";
    WheelAt({540, 600}, {0, -20});
    EXPECT_FLOAT_EQ(Scrolled(), 880) << "no farther than the last row";
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
