// SPDX-License-Identifier: MIT
// The canvas fitted to screens of other sizes and shapes: where anchored elements land, that a
// touch finds them there, and that dragging a scroll view moves its content with the finger.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::Anchors;
using engine::Rect;
using engine::Vec2;

class UICanvasTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::CanvasScaler>().rect = {0, 0, 1080, 1920};
        panel = &Panel("Panel", {0, 0, 1080, 1920}, true, canvas);
        panel->GetComponent<engine::Image>()->anchors = Anchors::Stretch();
        corner = &Control("Corner", *panel, {900, 40, 140, 140});
        corner->anchors = Anchors::At(1, 0);
        middle = &Control("Middle", *panel, {340, 860, 400, 200});
        corner->onClick.Subscribe([this] { ++cornerClicks; });
    }
    void TearDown() override {
        engine::Input::SetScreenSize({1080, 1920});
        UiFixture::TearDown();
    }
    static void ExpectRect(Rect actual, Rect expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.w, expected.w, 0.01f);
        EXPECT_NEAR(actual.h, expected.h, 0.01f);
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* corner = nullptr;
    engine::Button* middle = nullptr;
    int cornerClicks = 0;
};

// Scaled by the side that keeps all of the layout on the screen; the panel covers the screen,
// the corner control keeps to its corner and the other keeps its place from the centre.
TEST_F(UICanvasTest, AnchoredElementsLandWhereTheirAnchorsSayOnEveryScreenShapeAndTakeTheirTouchesThere) {
    const struct {
        Vec2 screen;
        Rect corner, middle;
    } cases[] = {
        {{1080, 1920}, {900, 40, 140, 140}, {340, 860, 400, 200}},
        {{540, 960}, {450, 20, 70, 70}, {170, 430, 200, 100}},                              // half the size
        {{1080, 2340}, {900, 40, 140, 140}, {340, 1070, 400, 200}},                         // taller: 420 more rows
        {{1920, 1080}, {1818.75f, 22.5f, 78.75f, 78.75f}, {847.5f, 483.75f, 225, 112.5f}},  // landscape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        engine::Input::SetScreenSize(c.screen);
        ExpectRect(panel->GetComponent<engine::Image>()->ScreenRect(), {0, 0, c.screen.x, c.screen.y});
        ExpectRect(corner->ScreenRect(), c.corner);
        ExpectRect(middle->ScreenRect(), c.middle);
        const int before = cornerClicks;
        ui.TapAt({c.corner.x + c.corner.w / 2, c.corner.y + c.corner.h / 2});
        EXPECT_EQ(cornerClicks, before + 1);
    }
}

// A finger's screen pixels are two layout pixels each on a half-size screen: the list follows it.
TEST_F(UICanvasTest, AScrollViewFollowsTheFingerOnAScaledScreen) {
    engine::Input::SetScreenSize({540, 960});
    auto& view = engine::GameObject::Create("List", *panel).AddComponent<engine::ScrollRect>();
    view.rect = {0, 300, 1080, 1000};
    view.horizontal = false;
    auto& content = engine::GameObject::Create("Rows", view.gameObject()).AddComponent<engine::Image>();
    content.rect = {0, 0, 1080, 3000};
    view.content = &content;
    view.inertia = false;
    ui.Drag({270, 600}, {270, 500}, 5);  // the drag begins after the first 20-pixel step
    EXPECT_NEAR(view.ContentPosition().y, -160, 1);
}

}  // namespace
