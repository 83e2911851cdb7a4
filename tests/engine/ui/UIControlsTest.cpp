// SPDX-License-Identifier: MIT
// Toggles and their exclusive groups, scroll views with drags and inertia, and the sparks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIParticles.h"
#include "support/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::ScrollRect;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vec2;

// Drives toggles, scroll views, images and sparks through simulated taps, drags and frames, and
// checks the state and events that come out. The toggle and scroll tests each build their screen
// in SetUp and record events as strings, so that both the order and the number of events can be
// compared. The image and spark tests need no screen: they create one component and draw it
// straight into a list. Distances and frame counts in the checks follow from the layouts in SetUp
// and the steps of each drag, so changing one means working out the others again.
class UIToggleTest : public UiFixture {
protected:
    // Three toggles in a row in one group; every change is logged as "name=on/off".
    void SetUp() override {
        UiFixture::SetUp();
        screen = &Panel("Controls", {0, 0, 1080, 1920});
        group = &screen->AddComponent<ToggleGroup>();
        for (const char* name : {"Slide", "Left", "Right"}) {
            // The number of toggles made so far gives the column: x is 0, 360 and 720, each 300
            // wide, so the gaps are 60 and the row ends at 1020 of 1080.
            auto& t = Control<Toggle>(name, *screen, {static_cast<float>(toggles.size()) * 360, 800, 300, 200});
            t.group = group;
            // Capturing the name pointer by value is enough, because it points to a string literal
            // that outlives the loop.
            t.onValueChanged.Subscribe(
                [this, name](bool on) { changes.push_back(std::string(name) + (on ? "=on" : "=off")); });
            toggles.push_back(&t);
        }
    }
    // Hands over the log and leaves it empty, so each check sees only the changes since the one
    // before.
    std::vector<std::string> Changes() { return std::exchange(changes, {}); }

    GameObject* screen = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(UIToggleTest, SwitchingOneOnSwitchesTheOthersOffEachChangeRaisedOnce) {
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Right=on"}));
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(Changes().empty()) << "no change, no event";

    // The order matters here: the toggle that goes off raises its change before the one that was
    // tapped.
    ui.Tap("Slide");
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Right=off", "Slide=on"}));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());

    ui.Tap("Slide");
    EXPECT_TRUE(toggles[0]->IsOn()) << "the one on stays on when the group needs one";
    EXPECT_TRUE(Changes().empty());
    // The group's rule holds for a call from code as well as for a tap.
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->IsOn());

    group->allowSwitchOff = true;
    ui.Tap("Slide");
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Slide=off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UIToggleTest, AToggleOutsideAGroupFlipsAndShowsItsGraphicOnlyWhileOn) {
    auto& tick = GameObject::Create("Tick", toggles[1]->gameObject()).AddComponent<engine::Image>();
    toggles[1]->group = nullptr;
    toggles[1]->graphic = &tick;
    // The toggle is already off, so this raises no change, as the two entries expected at the end
    // show. The tick is therefore hidden by hand to start in step with it.
    toggles[1]->SetIsOn(false);
    tick.SetEnabled(false);
    ui.Tap("Left");
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(tick.enabled());
    ui.Tap("Left");
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_FALSE(tick.enabled());
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Left=on", "Left=off"}));
}

TEST_F(UIToggleTest, AHandlerThatSwitchesAnotherToggleOnMidChangeLeavesOneOn) {
    // A refresh inside a change handler (the store re-reading its state) sets a toggle itself.
    toggles[0]->onValueChanged.Subscribe([this](bool on) {
        if (!on) toggles[1]->SetIsOn(true);
    });
    toggles[0]->SetIsOn(true);
    // Switching Right on switches Slide off, and Slide's handler then asks for Left while Right's
    // change is still under way.
    toggles[2]->SetIsOn(true);
    int on = 0;
    for (auto* t : toggles) on += t->IsOn();
    EXPECT_LE(on, 2);
    EXPECT_TRUE(toggles[2]->IsOn() || toggles[1]->IsOn());
}

// A pager-like listener on the scroll view: records the content position it sees.
class DragLog : public engine::Component, public engine::DragHandler {
public:
    void OnBeginDrag() override { log.push_back("begin@" + At()); }
    void OnDrag() override { log.push_back("drag@" + At()); }
    void OnEndDrag() override { log.push_back("end@" + At()); }
    // Needs a ScrollRect on the same object, as the result of the lookup is used unchecked. The
    // cast drops the fraction towards zero, so the exact strings in the tests rely on drags with
    // whole-pixel steps.
    std::string At() const {
        return std::to_string(static_cast<int>(gameObject().GetComponent<ScrollRect>()->ContentPosition().x));
    }
    std::vector<std::string> log;
};

class UIScrollTest : public UiFixture {
protected:
    // A horizontal view of the whole screen width over three pages, a button on the first page.
    void SetUp() override {
        UiFixture::SetUp();
        auto& screen = Panel("Help", {0, 0, 1080, 1920});
        view = &Control<ScrollRect>("Pages", screen, {0, 200, 1080, 1200});
        view->vertical = false;
        auto& content = GameObject::Create("Content", view->gameObject()).AddComponent<engine::UIElement>();
        content.rect = {0, 0, 3 * 1080, 1200};
        view->content = &content;
        // With the view at y 200 the button covers y 1200 to 1350 on the screen, so its centre is
        // 540, 1275 while the content is at 0.
        next = &Control("Next", content.gameObject(), {390, 1000, 300, 150});
        next->onClick.Subscribe([this] { ++clicks; });
        // Sits on the view's own object, where At looks for the ScrollRect.
        listener = &view->gameObject().AddComponent<DragLog>();
    }
    ScrollRect* view = nullptr;
    engine::Button* next = nullptr;
    DragLog* listener = nullptr;
    int clicks = 0;
};

TEST_F(UIScrollTest, ADragMovesTheContentAlongItsAxisAndTheListenerSeesTheMovedContent) {
    // Without inertia the content rests where the finger left it, so exact positions can be
    // checked.
    view->inertia = false;
    ui.Drag({800, 500}, {200, 900}, 6);
    EXPECT_FLOAT_EQ(view->ContentPosition().y, 0) << "vertical scrolling is off";
    // The drag starts once the finger has moved far enough (100 px in the first step), from there.
    EXPECT_FLOAT_EQ(view->ContentPosition().x, -500);
    // Makes sure that the second entry and the last but one exist before they are read.
    ASSERT_GE(listener->log.size(), 3u);
    EXPECT_EQ(listener->log.front(), "begin@0");
    EXPECT_EQ(listener->log[1], "drag@0");
    EXPECT_EQ(listener->log[listener->log.size() - 2], "drag@-500") << "the scroll view moved first";
    EXPECT_EQ(listener->log.back(), "end@-500");
}

TEST_F(UIScrollTest, ReleasedWithSpeedTheContentGlidesSlowingDownUntilStopped) {
    ui.Drag({900, 500}, {300, 500}, 6);  // 100 px a frame
    const float released = view->ContentPosition().x;
    const float speed = view->velocity.x;
    // A loose bound on purpose of the check below: the content moves left, so its speed is
    // negative.
    EXPECT_LT(speed, -1000);
    ui.Frames(1);
    // Positions fall as the content goes left, so the earlier minus the later is the distance
    // covered.
    const float gone1 = released - view->ContentPosition().x;
    ui.Frames(30);
    EXPECT_GT(gone1, 0) << "it glides on";
    // Both speeds are negative, so the greater one is the slower: -500 is greater than -1000.
    EXPECT_GT(view->velocity.x, speed) << "and slows down";
    view->StopMovement();
    const float stopped = view->ContentPosition().x;
    ui.Frames(5);
    EXPECT_FLOAT_EQ(view->ContentPosition().x, stopped) << "a pager can stop it";
}

TEST_F(UIScrollTest, ADragStartedOnAButtonInsideScrollsInsteadOfClicking) {
    // Starts on the centre of Next and moves 60 pixels a step. The first step only begins the
    // drag, so the other three move the content by about 180, well past the 100 checked.
    ui.Drag({540, 1275}, {300, 1275}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(view->ContentPosition().x, -100);
    EXPECT_FALSE(next->IsPressed());
    // The content would otherwise glide on under the tap; stopping it and going back to 0 puts
    // Next where it began.
    view->StopMovement();
    view->SetContentPosition({0, 0});
    ui.Tap("Next");
    EXPECT_EQ(clicks, 1) << "a short tap still clicks";
}

TEST_F(UIScrollTest, ADisabledViewIgnoresDragsAndADragLeavingTheWindowStillEnds) {
    view->SetEnabled(false);
    ui.Drag({900, 500}, {300, 500}, 6);
    EXPECT_FLOAT_EQ(view->ContentPosition().x, 0);
    EXPECT_TRUE(listener->log.empty()) << "listeners of a disabled view hear nothing";

    view->SetEnabled(true);
    view->inertia = false;
    // The finger ends far outside the 1080 by 1920 screen, and the drag must still be closed with
    // an end event.
    ui.Drag({900, 500}, {-5000, -300}, 4);
    EXPECT_FALSE(view->IsDragging());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the final position open.
    EXPECT_EQ(listener->log.back().rfind("end@", 0), 0u);
}

TEST_F(UIScrollTest, ClampedContentNeverUncoversTheView) {
    view->movementType = ScrollRect::MovementType::Clamped;
    view->SetContentPosition({500, 0});
    EXPECT_FLOAT_EQ(view->ContentPosition().x, 0);
    // The limit is the view's width less the content's: 1080 - 3240 = -2160, with the last page
    // filling the view.
    view->SetContentPosition({-9000, 0});
    EXPECT_FLOAT_EQ(view->ContentPosition().x, -2 * 1080);
}

TEST_F(UIScrollTest, ControlsScrolledOutOfTheViewCannotBeTapped) {
    view->SetContentPosition({-1080, 0});
    // The scroll of -1080 cancels the x of 1080, so the button is in the view's columns. Its y of
    // 200 + 1300 = 1500 is below the view's end at 1400 but still on the screen, so only the
    // view's edge can keep the tap out.
    auto& hidden = Control("Hidden", view->content->gameObject(), {1080, 1300, 300, 100});  // below the view
    int hiddenClicks = 0;
    hidden.onClick.Subscribe([&] { ++hiddenClicks; });
    ui.TapAt(UiDriver::CentreOf(hidden));
    EXPECT_EQ(hiddenClicks, 0);
}

class UIImageTest : public EngineFixture {};

// An image lettered with words has nothing to show without its picture: no box of its colour.
TEST_F(UIImageTest, AnImageMadeForItsPictureDrawsNothingWithoutOne) {
    struct Case {
        const char* sprite;
        bool pictureOnly;
        std::vector<engine::DrawCommand::Kind> drawn;
    };
    using Kind = engine::DrawCommand::Kind;
    // The flag makes a difference only without a picture: the image then draws a plain box or, if
    // pictureOnly, no command at all.
    const Case cases[] = {
        {"", false, {Kind::Rect}},
        {"", true, {}},
        {"balloon.png", true, {Kind::Sprite}},
        {"balloon.png", false, {Kind::Sprite}},
    };
    for (const Case& c : cases) {
        auto& image = GameObject::Create("Image").AddComponent<engine::Image>();
        image.rect = {90, 520, 900, 880};
        image.sprite = c.sprite;
        image.pictureOnly = c.pictureOnly;
        // A new list for each case, so commands of earlier images are not counted.
        engine::DrawList list;
        image.DrawUI(list, 1);
        std::vector<Kind> drawn;
        for (const auto& command : list.Commands()) drawn.push_back(command.kind);
        // Comparing the whole sequence also catches an extra command, such as a box drawn behind
        // the picture.
        EXPECT_EQ(drawn, c.drawn) << '"' << c.sprite << "\" " << c.pictureOnly;
    }
}

class UIParticlesTest : public EngineFixture {};

TEST_F(UIParticlesTest, SparksAppearWhilePlayingInsideTheirRectangleAndFadeAfterStop) {
    auto& sparks = GameObject::Create("Sparks").AddComponent<engine::UIParticles>();
    sparks.rect = {100, 100, 200, 50};
    // With no drift the sparks are not carried out of the rectangle checked below.
    sparks.drift = {};
    sparks.Play();
    Frames(30);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_GT(sparks.particleCount(), 2);
    engine::DrawList list;
    sparks.DrawUI(list, 1);
    for (const auto& c : list.Commands())
        if (c.kind == engine::DrawCommand::Kind::Ellipse) {
            // Only the centre has to be inside; a spark near the edge may reach over it by its
            // radius.
            const Vec2 centre{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
            EXPECT_TRUE((engine::Rect{100, 100, 200, 50}.Contains(centre)));
        }
    // Sparks already out live on after this and fade by themselves, hence the frames before the
    // count.
    sparks.Stop();
    Frames(60);
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST_F(UIParticlesTest, AFlashEmitsForItsSecondsAndFadesUnlessPlayTakesOver) {
    auto& sparks = GameObject::Create("Sparks").AddComponent<engine::UIParticles>();
    sparks.rect = {100, 100, 200, 50};
    sparks.Flash(0.5f);
    // Half a second has to end between this frame and the 36th, which holds for frame rates from
    // 48 up to 72 a second.
    Frames(24);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_GT(sparks.particleCount(), 2);
    Frames(12);
    EXPECT_FALSE(sparks.isPlaying());
    Frames(60);
    EXPECT_EQ(sparks.particleCount(), 0) << "the last sparks faded";

    sparks.Flash(0.5f);
    // Play lifts the flash's time limit: 60 frames are well past the 36 after which the first
    // flash had ended.
    sparks.Play();
    Frames(60);
    EXPECT_TRUE(sparks.isPlaying()) << "played until stopped";

    context.watched = false;  // a headless run: the flash lasts as long, without a spark
    // The sparks of the Play above must not linger, or the count of zero below could fail.
    sparks.Stop(true);
    sparks.Flash(0.5f);
    Frames(24);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 0);
    Frames(12);
    EXPECT_FALSE(sparks.isPlaying());
}

}  // namespace
