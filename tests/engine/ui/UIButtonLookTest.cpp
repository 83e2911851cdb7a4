// SPDX-License-Identifier: MIT
// How a control shows its state: the look under a mouse that holds no button, the pressed and
// disabled looks over it, and a focus ring of the control's own shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/UIRenderer.h"
#include "support/UiFixture.h"

namespace {

using engine::Button;
using engine::Color;
using engine::DrawCommand;
using engine::Input;

// Checks what the renderer draws for two buttons as the mouse, a pointer, the keyboard and the
// interactable flag change their state. SetUp gives both the same looks, but only A gets a hover
// look. The tests feed Input, run frames so that the interface takes it in, then render into a new
// draw list and read the result back. The looks are told apart by colour alone, so these four must
// stay different.
constexpr Color kNormal{0.1f, 0.3f, 0.5f, 1}, kHover{0.2f, 0.4f, 0.6f, 1}, kPressed{0.3f, 0.6f, 0.8f, 1},
    kDisabled{0.2f, 0.2f, 0.2f, 1};

class UIButtonLookTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& menu = Panel("Menu", {0, 0, 1080, 1920}, false);
        a = &Control("A", menu, {100, 600, 400, 150});
        b = &Control("B", menu, {600, 600, 400, 150});
        for (Button* control : {a, b}) {
            control->normal.color = kNormal;
            control->pressed.color = kPressed;
            control->disabled.color = kDisabled;
        }
        a->hover.emplace().color = kHover;
    }
    // The colour each control is drawn in this frame.
    Color Drawn(const Button& control) const {
        engine::DrawList list;
        engine::UIRenderer::Draw(list);
        const engine::Rect r = control.ScreenRect();
        // A control is found by its exact rectangle, and the first match wins. If nothing is drawn
        // there the result is a default Color, not a failure.
        for (const DrawCommand& c : list.Commands())
            if (c.rect == r) return c.color;
        return {};
    }
    // An empty value stands for no mouse over the window. The frame is part of the step: checks
    // made after it see the interface with the new position.
    void MouseAt(std::optional<engine::Vec2> screen) {
        Input::SetHover(screen ? std::optional(UiDriver::ToTouch(*screen)) : std::nullopt);
        Frame();
    }

    Button* a = nullptr;
    Button* b = nullptr;
};

TEST_F(UIButtonLookTest, TheControlUnderTheMouseShowsItsHoverLookUnlessPressedOrDisabled) {
    EXPECT_EQ(Drawn(*a), kNormal);
    // The centre of A: 100 + 400 / 2 and 600 + 150 / 2. The same sum for B gives 800, 675.
    MouseAt(engine::Vec2{300, 675});
    EXPECT_TRUE(a->IsHovered());
    EXPECT_EQ(Drawn(*a), kHover);
    MouseAt(engine::Vec2{800, 675});
    EXPECT_FALSE(a->IsHovered());
    EXPECT_EQ(Drawn(*a), kNormal);
    EXPECT_EQ(Drawn(*b), kNormal) << "a control without a hover look keeps its normal one";

    MouseAt(engine::Vec2{300, 675});
    Input::PointerDown(0, UiDriver::ToTouch({300, 675}));
    Frame();
    EXPECT_EQ(Drawn(*a), kPressed);
    Input::PointerUp(0, UiDriver::ToTouch({300, 675}));
    Frame();
    Frame();
    EXPECT_EQ(Drawn(*a), kHover) << "back to the hover look once let go under the mouse";

    // The mouse still rests on A, so this shows that disabled wins over hover. Drawn renders from
    // the present state, so no frame is run.
    a->interactable = false;
    EXPECT_EQ(Drawn(*a), kDisabled);
    a->interactable = true;
    MouseAt(std::nullopt);  // the mouse left the window
    EXPECT_EQ(Drawn(*a), kNormal);
}

TEST_F(UIButtonLookTest, TheFocusRingFollowsARoundedControlsShape) {
    for (engine::Look* look : {&a->normal, &a->pressed, &a->disabled}) look->shape.radius = 1000;  // a pill
    ui.Press(engine::Key::Down);
    ASSERT_TRUE(a->HasFocus());
    engine::DrawList list;
    engine::UIRenderer::Draw(list);
    // Drawn last, the ring lies over the controls. This refers into the list, which has to outlive
    // it.
    const DrawCommand& ring = list.Commands().back();
    EXPECT_EQ(ring.kind, DrawCommand::Kind::RoundedRect);
    EXPECT_EQ(ring.color, a->focusColor);
    EXPECT_GT(ring.thickness, 0) << "an outline, not a filled shape over the control";
    const engine::Rect r = a->ScreenRect(), around = ring.rect;
    EXPECT_TRUE(around.x < r.x && around.y < r.y && around.x + around.w > r.x + r.w && around.y + around.h > r.y + r.h);
    // The radius of 1000 is far more than a 150 high control can use; the ring's is held to half
    // its own height, a little over 75.
    EXPECT_FLOAT_EQ(ring.size, around.h / 2) << "a pill gets a pill ring";
}

}  // namespace
