// SPDX-License-Identifier: MIT
// Pointer routing: which element a touch goes to, clicks, presses, and which touches the
// interface takes from the game.
#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Input;
using engine::Vec2;

// A menu panel (backdrop over the top half) with a play button, and an overlay dialog lower
// down, over the game, with its own yes button.
class UIPointerTest : public UiFixture {
protected:
    // A child's rect is relative to its parent, so play covers x 340..740, y 100..300 on the
    // interface, and yes, at (100, 100) inside a dialog at (140, 1100), covers x 240..840, y
    // 1200..1400. The touch positions in the tests are picked from these numbers; moving a panel
    // here means checking each of them again.
    void SetUp() override {
        UiFixture::SetUp();
        menu = &Panel("Menu", {0, 0, 1080, 960});
        play = &Control("Play", *menu, {340, 100, 400, 200});
        // The label covers the whole button, so a touch on play meets the text first and has to
        // find its way to the button that owns it.
        Control<engine::Text>("Label", play->gameObject(), {0, 0, 400, 200}).text = "PLAY";
        dialog = &Panel("Dialog", {140, 1100, 800, 400});
        yes = &Control("Yes", *dialog, {100, 100, 600, 200});
        play->onClick.Subscribe([this] { ++playClicks; });
        yes->onClick.Subscribe([this] { ++yesClicks; });
    }
    // The component is dereferenced unchecked, so call this only for a panel that carries a
    // CanvasGroup.
    CanvasGroup& Group(GameObject* panel) { return *panel->GetComponent<CanvasGroup>(); }

    GameObject* menu = nullptr;
    GameObject* dialog = nullptr;
    Button* play = nullptr;
    Button* yes = nullptr;
    int playClicks = 0, yesClicks = 0;
};

// playClicks is checked again after the tap on yes, because a tap that also reached the other
// button would show only there. A name that matches nothing makes Tap return false.
TEST_F(UIPointerTest, ATapOnAControlOrItsLabelClicksItOnceAndOnlyIt) {
    EXPECT_TRUE(ui.Tap("Label"));
    EXPECT_EQ(playClicks, 1);
    EXPECT_TRUE(ui.Tap("Yes"));
    EXPECT_EQ(yesClicks, 1);
    EXPECT_EQ(playClicks, 1);
    EXPECT_FALSE(ui.Tap("NoSuchControl"));
}

// Play ends at y 300 and the menu's backdrop at 960, so the point (540, 400) is off the button but
// still on the menu. The last row releases on another button, which must not count as a click for
// either of them.
TEST_F(UIPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
    struct Case {
        const char* what;
        Vec2 from, to;
        int plays;
    };
    const Case cases[] = {
        {"press and release on play, moving within it", {450, 200}, {600, 220}, 1},
        {"press on play, release off it", {540, 200}, {540, 400}, 0},
        {"press off play, release on it", {540, 400}, {540, 200}, 0},
        {"press on play, release on yes", {540, 200}, {540, 1300}, 0},
    };
    for (const auto& c : cases) {
        // Only playClicks starts afresh for each row. No row may click yes, so its count has to
        // stay at 0 through the whole loop.
        playClicks = 0;
        ui.Drag(c.from, c.to, 3);
        EXPECT_EQ(playClicks, c.plays) << c.what;
        EXPECT_EQ(yesClicks, 0) << c.what;
    }
}

// The finger goes from inside play (y 200) to below its edge at 300 (y 450) and back (y 210)
// without lifting. The press belongs to the button all that time and only its look changes, so a
// later release over it could still click.
TEST_F(UIPointerTest, AHeldControlLooksPressedOnlyWhileTheFingerIsOverIt) {
    Input::PointerDown(1, UiDriver::ToTouch({540, 200}));
    Frame();
    EXPECT_TRUE(play->IsPressed());
    Input::PointerMove(1, UiDriver::ToTouch({540, 450}));
    Frame();
    EXPECT_FALSE(play->IsPressed());
    Input::PointerMove(1, UiDriver::ToTouch({540, 210}));
    Frame();
    EXPECT_TRUE(play->IsPressed());
    Input::PointerCancel(1);
    Frame();
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(playClicks, 0) << "a canceled touch never clicks";
}

// Read together, the rows give the rule: a touch is taken when the group blocks raycasts and its
// alpha is above 0, and it clicks only if the group is interactable as well. Alpha 0 therefore
// lets touches through even where blocking is left on.
TEST_F(UIPointerTest, TheGroupsDecideWhatTakesATouchAndWhatReachesTheGame) {
    struct Case {
        const char* what;
        float alpha;
        bool interactable, blocks;
        int yes, play;
        bool taken;  // the touch on the dialog's yes, over the game
    };
    const Case cases[] = {
        {"shown", 1, true, true, 1, 0, true},
        {"hidden", 0, false, false, 0, 0, false},
        {"overlay closed: faded out, not blocking", 0, true, false, 0, 0, false},
        {"blocking but not interactable: taken, no click", 1, false, true, 0, 0, true},
        {"see-through to touches", 1, true, false, 0, 0, false},
        {"faded out but still blocking", 0, true, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        yesClicks = playClicks = 0;
        auto& g = Group(dialog);
        // All three settings are written for every row, so no row depends on what the one before
        // left in the group.
        g.alpha = c.alpha;
        g.interactable = c.interactable;
        g.blocksRaycasts = c.blocks;
        Input::PointerDown(1, UiDriver::ToTouch({540, 1300}));
        Frame();
        // Read while the finger is still down. GetTouch takes an index into the current touches,
        // not the pointer id, so the finger with id 1 is touch 0.
        EXPECT_EQ(Input::GetTouch(0).takenByInterface, c.taken) << c.what;
        Input::PointerUp(1, UiDriver::ToTouch({540, 1300}));
        Frame();
        // The release gets a frame of its own and another passes before the next row presses again
        // with the same pointer id.
        Frame();
        EXPECT_EQ(yesClicks, c.yes) << c.what;
        EXPECT_EQ(playClicks, c.play) << c.what;
    }
    // Below every panel the touch is the game's.
    Input::PointerDown(1, UiDriver::ToTouch({540, 1700}));
    // The dialog ends at y 1500, so at 1700 there is no panel, whatever state the last row left
    // its group in.
    Frame();
    EXPECT_FALSE(Input::GetTouch(0).takenByInterface);
}

TEST_F(UIPointerTest, AnInactiveOrDisabledControlIsNeitherHitNorClickedAndARefusedTapIsStillHeard) {
    int heard = 0;
    // onPointerClick reports the tap itself, while onClick reports that the button acted. With
    // interactable off, only the first is raised.
    play->onPointerClick.Subscribe([&] { ++heard; });
    play->interactable = false;
    ui.Tap("Play");
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(heard, 1) << "the refused tap reaches its listeners";
    EXPECT_FALSE(play->IsPressed());

    play->interactable = true;
    // Unlike a button that is not interactable, an inactive one is not hit at all: the touch falls
    // through to the backdrop behind it, so heard stays at 1.
    play->gameObject().SetActive(false);
    Input::PointerDown(1, UiDriver::ToTouch({540, 200}));
    Frame();
    EXPECT_TRUE(Input::GetTouch(0).takenByInterface) << "the menu's backdrop is still there";
    Input::PointerUp(1, UiDriver::ToTouch({540, 200}));
    Frame();
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(heard, 1);
}

// A control over the game, as the tap-to-shoot button is: while it cannot act, a thumb resting
// on it flies; once it can, the touch is the control's.
TEST_F(UIPointerTest, AControlThatPassesTouchesGivesThemToTheGameOnlyWhileItCannotAct) {
    // The Hud spans the whole screen, yet the first row expects the game to get the touch, so this
    // panel must not take touches by itself.
    auto& hud = Panel("Hud", {0, 0, 1080, 1920}, false);
    auto& shoot = Control("Shoot", hud, {860, 1620, 180, 180});
    // The glyph lies over the whole button, so letting a touch pass has to work for the button's
    // children too, or the text would keep it.
    Control<engine::Text>("Glyph", shoot.gameObject(), {0, 0, 180, 180}).text = "*";
    shoot.passesTouchesWhenNotInteractable = true;
    int shots = 0;
    shoot.onClick.Subscribe([&] { ++shots; });
    struct Case {
        bool interactable;
        bool taken;
        int shots;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}}) {
        shoot.interactable = c.interactable;
        shots = 0;
        Input::PointerDown(1, UiDriver::ToTouch({950, 1710}));
        Frame();
        EXPECT_EQ(Input::GetTouch(0).takenByInterface, c.taken) << c.interactable;
        Input::PointerUp(1, UiDriver::ToTouch({950, 1710}));
        Frame();
        Frame();
        EXPECT_EQ(shots, c.shots) << c.interactable;
    }
    // Passing a touch on means the search continues with whatever lies beneath, not that the game
    // gets it at once. Here that is the menu.
    play->passesTouchesWhenNotInteractable = true;
    play->interactable = false;
    Input::PointerDown(1, UiDriver::ToTouch({540, 200}));
    Frame();
    EXPECT_TRUE(Input::GetTouch(0).takenByInterface) << "below the control, the menu's backdrop takes it";
}

TEST_F(UIPointerTest, LaterSiblingsAndChildrenLieOnTop) {
    // Over has the same rectangle as play and is added to the menu after it. It has to win over
    // play's label as well, since an earlier sibling's children lie below a later sibling.
    auto& over = Control("Over", *menu, {340, 100, 400, 200});
    int overClicks = 0;
    over.onClick.Subscribe([&] { ++overClicks; });
    ui.TapAt({540, 200});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(playClicks, 0);
}

TEST_F(UIPointerTest, TwoFingersAreRoutedApartAndOnlyTheOneOnAControlIsTaken) {
    Input::PointerDown(1, UiDriver::ToTouch({540, 1700}));  // flying
    Frame();
    Input::PointerDown(2, UiDriver::ToTouch({540, 200}));  // taps play meanwhile
    Frame();
    EXPECT_FALSE(Input::GetTouch(0).takenByInterface);
    EXPECT_TRUE(Input::GetTouch(1).takenByInterface);
    // Both fingers change within one frame: one lifts off play as the other arrives there. Finger
    // 1 was pressed over the game, so its release on play must not count as a second click.
    Input::PointerUp(2, UiDriver::ToTouch({540, 200}));
    Input::PointerMove(1, UiDriver::ToTouch({540, 200}));  // the flying finger slides over play
    Frame();
    Input::PointerUp(1, UiDriver::ToTouch({540, 200}));
    Frame();
    Frame();
    EXPECT_EQ(playClicks, 1) << "only the finger that pressed play clicks it";
}

TEST_F(UIPointerTest, AControlThatDestroysItsScreenWhenClickedEndsThePressCleanly) {
    // The counter from SetUp was subscribed first, and this second handler destroys the menu, with
    // the button in it, while the click is still being handled. From then on menu and play must
    // not be used, so the checks read only the counter.
    play->onClick.Subscribe([this] { GameObject::Destroy(*menu); });
    ui.Tap("Play");
    EXPECT_EQ(playClicks, 1);
    ui.TapAt({540, 200});  // where it was: nothing there any more
    EXPECT_EQ(playClicks, 1);
}

// Who owns a touch is settled when it goes down. Hiding the menu and sliding to y 1700, where the
// game is, do not change that; only the new press at the end is judged against the hidden menu.
TEST_F(UIPointerTest, ATouchIsTakenForItsWholeLifeEvenWhenItsPanelGoesAway) {
    Input::PointerDown(1, UiDriver::ToTouch({540, 200}));
    Frame();
    Group(menu).alpha = 0;
    Group(menu).blocksRaycasts = false;
    Input::PointerMove(1, UiDriver::ToTouch({540, 1700}));
    Frame();
    EXPECT_TRUE(Input::GetTouch(0).takenByInterface) << "a screen switch under a held finger gives the game nothing";
    Input::PointerUp(1, UiDriver::ToTouch({540, 1700}));
    Frame();
    Frame();
    Input::PointerDown(1, UiDriver::ToTouch({540, 200}));
    Frame();
    EXPECT_FALSE(Input::GetTouch(0).takenByInterface) << "the next touch lands on the game";
}

}  // namespace
