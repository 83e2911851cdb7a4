// SPDX-License-Identifier: MIT
// The slider: set where the finger lands and following it, stepped by Left and Right while it
// has the focus.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/UiFixture.h"

namespace {

using engine::Key;
using engine::Slider;
using engine::Vec2;

// A slider from 0 to 100 across x 140..940 at y 800..900, over a button below it; every change
// is logged.
class UISliderTest : public UiFixture {
protected:
    // The scale of 100 lies across 800 units of width, so 8 units of finger travel change the
    // value by 1. The step of 10 applies to the keys alone: a tap can still set 25.
    void SetUp() override {
        UiFixture::SetUp();
        screen = &Panel("Screen", {0, 0, 1080, 1920});
        slider = &Control<Slider>("Volume", *screen, {140, 800, 800, 100});
        slider->maxValue = 100;
        slider->wholeNumbers = true;
        slider->step = 10;
        fill = &Control<engine::Image>("Fill", slider->gameObject(), {0, 40, 0, 20});
        slider->fill = fill;
        slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
        below = &Control("Below", *screen, {140, 1100, 800, 150});
    }
    // Hands over the log and empties it, so each check sees only the changes since the previous
    // one.
    std::vector<float> Changes() { return std::exchange(changes, {}); }
    // The point at this fraction of the slider's width, halfway down its height: 0.25 gives x 340.
    Vec2 At(float fraction) const { return {140 + 800 * fraction, 850}; }

    engine::GameObject* screen = nullptr;
    Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    engine::Button* below = nullptr;
    std::vector<float> changes;
};

TEST_F(UISliderTest, APressSetsTheValueWhereItLandsAndADragFollowsToTheEnds) {
    ui.TapAt(At(0.25f));
    EXPECT_EQ(slider->Value(), 25);
    // A quarter of the slider's width of 800.
    EXPECT_EQ(fill->rect.w, 200) << "the fill reaches the value";
    EXPECT_EQ(Changes(), (std::vector<float>{25}));

    ui.Drag(At(0.5f), At(0.9f), 4);
    // The press sets 50, then four moves of 80 units each add 10. The release adds no entry, since
    // it changes nothing.
    EXPECT_EQ(Changes(), (std::vector<float>{50, 60, 70, 80, 90}));
    // The finger ends outside the slider both sideways and downwards. The drag still counts
    // because it began on the slider, and the value stops at the end of the scale.
    ui.Drag(At(0.9f), {-300, 1400}, 2);
    EXPECT_EQ(slider->Value(), 0) << "held past the left end and off the slider";
    ui.Drag(At(0.5f), {2000, 850}, 2);
    EXPECT_EQ(slider->Value(), 100);
}

TEST_F(UISliderTest, InAScrollViewTheFingerMovesTheSliderNotTheView) {
    auto& view = engine::GameObject::Create("View", *screen).AddComponent<engine::ScrollRect>();
    view.rect = {0, 0, 1080, 1920};
    view.content = &engine::GameObject::Create("Content", view.gameObject()).AddComponent<engine::UIElement>();
    view.content->rect = {0, 0, 1080, 1920};
    // The view and its content both start at (0, 0), so the slider keeps its place on the screen
    // and At() still points to it.
    slider->gameObject().SetParent(&view.content->gameObject());
    ui.Drag(At(0.1f), At(0.6f), 5);
    EXPECT_EQ(slider->Value(), 60);
    EXPECT_EQ(view.ContentPosition(), (Vec2{0, 0}));
}

TEST_F(UISliderTest, WithTheFocusLeftAndRightStepItAndUpAndDownStillMoveTheFocus) {
    // 95 is deliberately not a multiple of the step: the first Right would reach 105 and is held
    // at 100, and Left then goes on from there to 90 and 80.
    slider->SetValueWithoutNotify(95);
    EXPECT_TRUE(Changes().empty()) << "showing a stored value tells nobody";
    events.SetFocus(slider);
    const struct {
        Key key;
        float value;
        const char* focus;
    } steps[] = {
        {Key::Right, 100, "Volume"}, {Key::Right, 100, "Volume"},  // held at the end
        {Key::Left, 90, "Volume"},   {Key::Left, 80, "Volume"},
        {Key::Down, 80, "Below"},    {Key::Left, 80, "Below"},  // the button has it now
        {Key::Up, 80, "Volume"},
    };
    for (const auto& s : steps) {
        ui.Press(s.key);
        EXPECT_EQ(slider->Value(), s.value);
        EXPECT_EQ(events.Focused()->gameObject().name(), s.focus);
    }
    // The second Right left the value at 100 and is not in the log, so only real changes are told.
    EXPECT_EQ(Changes(), (std::vector<float>{100, 90, 80}));
}

TEST_F(UISliderTest, AValueOffTheScaleIsHeldToItAndANonNumberKeepsTheValue) {
    // The rows depend on their order: the value kept for NAN is the 100 left by the row before it.
    // 42.4 becomes 42 because the slider holds whole numbers.
    for (const auto& [given, kept] : {std::pair{42.4f, 42.0f}, {-5.0f, 0.0f}, {250.0f, 100.0f}, {NAN, 100.0f}}) {
        slider->SetValue(given);
        EXPECT_EQ(slider->Value(), kept) << given;
    }
    slider->interactable = false;
    ui.TapAt(At(0.5f));
    EXPECT_EQ(slider->Value(), 100) << "a slider that cannot act ignores the finger";
}

}  // namespace
