// SPDX-License-Identifier: MIT
// The interface as a desktop player without a touch screen meets it: the arrow keys stepping to
// the nearest control on the main menu and in the store, Enter on a screen just opened, and the
// wheel scrolling the store's list and turning the help's pages.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataKey.h"
#include "game/store/ConfigurationManager.h"
#include "game/store/SpaceStoreManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/ScrollSnapRect.h"
#include "support/InterfaceFixture.h"

namespace {

using engine::Key;

// Drives the interface with key presses and wheel notches, then checks where the focus lands, how
// far the store list has moved and which help page is current. The arrow tests are tables: Walk
// puts the focus on a row's starting control, presses one key and compares the name that Focus
// reports, so rows do not build on each other. StockedStore saves the tutorial flags and fills the
// inventory before it opens the store, so the screen comes up with its controls able to act. Wheel
// input goes in at a point of the interface and gets one frame to take effect before anything is
// read.
class KeyboardAndWheelTest : public InterfaceFixture {
protected:
    void AddToScene() override {
        InterfaceFixture::AddToScene();
        engine::GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
        engine::GameObject::Create("SpaceStoreManager").AddComponent<SpaceStoreManager>();
    }
    // A player who has seen the store's bubbles, with crystals to buy anything and one of each
    // power-up: every control of the store can act.
    void StockedStore() {
        for (DataKey key : {DataKey::EffectStore, DataKey::HowToGetYellowCrystalTutorial, DataKey::HowToBuyTutorial,
                            DataKey::HowToEquipTutorial, DataKey::SpaceStoreTutorial})
            PersistenceHelper::Save(key, true);
        auto& inventory = engine::Inventory::Instance();
        inventory.Give(StoreAssets::CRYSTAL_CURRENCY_ID, 100);
        for (const PowerupInfo& row : kPowerups) inventory.Give(std::string(PowerupItemId(row.powerup)), 1);
        gui->SpaceStoreAction();
        ui.Frames(2);
    }
    // The dash stands for no visible focus. It matches no control's name, and Focused is
    // dereferenced only when a focus is shown.
    std::string Focus() const {
        return events.FocusVisible() ? events.Focused()->gameObject().name() : std::string("-");
    }
    // A failed assertion leaves only this helper; the calling test goes on with the focus it had.
    void FocusOn(const std::string& name) {
        auto* control = engine::SceneManager::Find(name)->GetComponent<engine::Selectable>();
        ASSERT_NE(control, nullptr) << name;
        events.SetFocus(control);
    }
    engine::ScrollRect& List() const { return *gui->store.scrollSpaceStore; }
    // The content's y goes negative as the list scrolls down, so the sign is turned: content at
    // -300 reads as 300 scrolled, and 0 is the top.
    float Scrolled() const { return -List().ContentPosition().y; }
    ScrollSnapRect& Pager() const {
        return *engine::SceneManager::Find("HelpScrollView")->GetComponent<ScrollSnapRect>();
    }
    // The point is converted from interface to touch coordinates before it reaches the input. Each
    // call also takes one frame, so calls in a row make an unbroken stream of wheel events.
    void WheelAt(engine::Vec2 at, engine::Vec2 notches) {
        engine::Input::Wheel(notches, UiDriver::ToTouch(at));
        ui.Frames(1);
    }

    struct Step {
        const char* from;
        Key key;
        const char* to;
    };
    // Each step starts from its own control, the list scrolled to its top.
    void Walk(std::span<const Step> steps) {
        for (const Step& s : steps) {
            // Done before the focus is set, because focusing a row out of view scrolls it in; a
            // reset afterwards would move the starting control out of sight again.
            if (Panel() == "SpaceStorePanel") List().SetContentPosition({0, 0});
            FocusOn(s.from);
            ui.Press(s.key);
            EXPECT_EQ(Focus(), s.to) << "from " << s.from;
        }
    }
};

TEST_F(KeyboardAndWheelTest, TheArrowsStepToTheNearestControlThatWayOnTheMainMenuAndInTheStore) {
    // A row with the same name at both ends means that the key finds no control that way and the
    // focus stays put.
    const Step menu[] = {
        {"PlayButton", Key::Down, "StoreButton"},
        {"StoreButton", Key::Down, "EquippedBarDefenseTile"},
        {"EquippedBarDefenseTile", Key::Down, "CreditsButton"},
        {"EquippedBarAttackTile", Key::Down, "CreditsButton"},
        {"EquippedBarMiscTile", Key::Down, "HighscoresButton"},
        {"CreditsButton", Key::Down, "HelpButton"},
        {"HighscoresButton", Key::Down, "FreeCrystalsButton"},
        {"HelpButton", Key::Down, "MusicConfig"},
        {"FreeCrystalsButton", Key::Down, "SFXConfig"},
        {"MusicConfig", Key::Right, "SFXConfig"},
        {"HelpButton", Key::Right, "ControlsButton"},
        {"ControlsButton", Key::Right, "FreeCrystalsButton"},
        {"CreditsButton", Key::Up, "EquippedBarAttackTile"},
        {"EquippedBarMiscTile", Key::Up, "StoreButton"},
        {"StoreButton", Key::Up, "PlayButton"},
        {"PlayButton", Key::Right, "PlayButton"},  // highscores lies too far below to be to its right
    };
    Walk(menu);

    StockedStore();
    ASSERT_EQ(Panel(), "SpaceStorePanel");
    // These targets depend on the list standing at its top, which Walk restores for each row: Up
    // from the menu button reaches the row then at the foot of the view, not the last row of the
    // list.
    const Step store[] = {
        {"SpaceStoreHelpButton", Key::Down, "PowerShotEquip"},
        {"PowerShotEquip", Key::Right, "PowerShotBuy"},
        {"PowerShotBuy", Key::Down, "SuperShotBuy"},
        {"SuperShotEquip", Key::Down, "PowerShieldEquip"},  // across the defense bar
        {"UltraShieldBuy", Key::Down, "FastStartBuy"},      // both out of view
        {"OneCrystalShotBuy", Key::Down, "SpaceStoreMenuButton"},
        {"SpaceStoreMenuButton", Key::Up, "MegaShieldBuy"},  // the row at the foot of the view
        {"PowerShotEquip", Key::Up, "SpaceStoreHelpButton"},
        {"PowerShotBuy", Key::Up, "PowerShotBuy"},  // the help control lies too far aside
    };
    Walk(store);
}

// A first visit with no crystals: nothing in the list can act, yet the keyboard walks it as a
// finger would, and Enter on a buy refuses as a tap does.
TEST_F(KeyboardAndWheelTest, TheKeyboardWalksRowsThePlayerCannotAffordAndEnterSoundsTheRefusal) {
    PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, true);
    gui->SpaceStoreAction();
    ui.Frames(2);
    FocusOn("SpaceStoreHelpButton");
    ui.Press(Key::Down);
    EXPECT_EQ(Focus(), "PowerShotEquip");
    // The first Down landed on the first row, so seven more, a row each, end on the eighth. The
    // number must be exact, since Down from the last row leaves the list for the menu button.
    for (int i = 0; i < 7; ++i) ui.Press(Key::Down);
    EXPECT_EQ(Focus(), "OneCrystalShotEquip") << "the last row, scrolled into view";
    EXPECT_GT(Scrolled(), 0);
    ui.Press(Key::Right);
    EXPECT_EQ(Focus(), "OneCrystalShotBuy");
    // Compared as a difference, so refusals sounded earlier do not matter.
    const int refusals = gui->sounds.sfxAccessDenied->playCount();
    ui.Press(Key::Enter);
    EXPECT_EQ(gui->sounds.sfxAccessDenied->playCount(), refusals + 1);
    EXPECT_EQ(engine::Inventory::Instance().Balance(std::string(PowerupItemId(Powerup::CrystalShot))), 0);
}

TEST_F(KeyboardAndWheelTest, AControlTheFocusReachesOutOfViewIsScrolledWhollyIntoIt) {
    StockedStore();
    const engine::Rect view = List().ScreenRect();
    for (const char* name : {"UltraShieldBuy", "OneCrystalShotEquip", "PowerShotBuy"}) {
        // Focus goes outside the list first, so that the SetFocus below is a real change of focus.
        FocusOn("SpaceStoreMenuButton");
        // Each control has to start out of view. PowerShotBuy is in the first row, so the list is
        // pushed 1000 down for it; the other two lie below the view when the list is at its top.
        List().SetContentPosition({0, name[0] == 'P' ? -1000.0f : 0.0f});
        events.SetFocus(engine::SceneManager::Find(name)->GetComponent<engine::Selectable>());
        const engine::Rect r = UiDriver::Find(name)->ScreenRect();
        EXPECT_GE(r.y, view.y) << name;
        EXPECT_LE(r.y + r.h, view.y + view.h) << name;
    }
}

TEST_F(KeyboardAndWheelTest, EnterOnAScreenJustOpenedPressesItsFirstControlAtOnce) {
    Enter(GameState::Start);
    ui.Press(Key::Back);
    ASSERT_EQ(Panel(), "PausePanel");
    // No arrow is pressed first, so Enter can work only if opening the screen has already chosen a
    // control.
    ui.Press(Key::Enter);
    EXPECT_EQ(State(), GameState::Ready) << "the first Enter resumes";

    Enter(GameState::MainMenu);
    ui.Frames(2);
    ui.Press(Key::Back);
    ASSERT_TRUE(Shown(gui->flow.quitGameAlert));
    ui.Press(Key::Enter);
    // The closed dialog and the quit count of 0 together show that No was pressed; either answer
    // might close it.
    EXPECT_FALSE(Shown(gui->flow.quitGameAlert)) << "the quit dialog starts on its No";
    EXPECT_EQ(quits, 0);
}

TEST_F(KeyboardAndWheelTest, TheWheelScrollsTheStoreListUnderTheMouse) {
    StockedStore();
    const engine::Vec2 overList = UiDriver::CentreOf(List());
    // Negative notches scroll down. The position goes from 0 to 2 steps, back a quarter to 1.75,
    // stays there while the mouse is elsewhere, and is stopped at 0 by a hundred notches up.
    WheelAt(overList, {0, -2});
    EXPECT_FLOAT_EQ(Scrolled(), 2 * List().wheelStep) << "two notches down";
    WheelAt(overList, {0, 0.25f});
    EXPECT_FLOAT_EQ(Scrolled(), 1.75f * List().wheelStep) << "a touchpad's quarter notch back";
    WheelAt(UiDriver::CentreOf(*UiDriver::Find("SpaceStoreMenuButton")), {0, -2});
    EXPECT_FLOAT_EQ(Scrolled(), 1.75f * List().wheelStep) << "not over the list";
    WheelAt(overList, {0, 100});
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "no farther than the first row";
}

TEST_F(KeyboardAndWheelTest, TheWheelAndLeftAndRightTurnTheHelpPages) {
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    gui->HelpAction();
    ui.Frames(2);
    ScrollSnapRect& pager = Pager();
    const engine::Vec2 overPages = UiDriver::CentreOf(*UiDriver::Find("HelpScrollView"));
    const int slides = gui->sounds.sfxSlideChange->playCount();
    WheelAt(overPages, {0, -1});
    EXPECT_EQ(pager.CurrentPage(), 1) << "a notch down: the next page";
    EXPECT_EQ(gui->sounds.sfxSlideChange->playCount(), slides + 1) << "it sounds as the button does";
    // One page on to 2 and back to 1 in successive frames: whole notches are not merged the way a
    // swipe's fractions are.
    WheelAt(overPages, {0, -1});
    WheelAt(overPages, {0, 1});
    EXPECT_EQ(pager.CurrentPage(), 1) << "a page a notch";
    // Twelve events of 0.3 add up to 3.6 notches, yet the unbroken run must count as one gesture
    // and turn one page.
    for (int i = 0; i < 12; ++i) WheelAt(overPages, {0.3f, 0});  // one two-finger swipe to the right
    EXPECT_EQ(pager.CurrentPage(), 2) << "a touchpad's swipe turns one page";
    // The pause ends the first swipe; the events after it then count as a new one.
    ui.Frames(30);
    for (int i = 0; i < 12; ++i) WheelAt(overPages, {0.3f, 0});
    EXPECT_EQ(pager.CurrentPage(), 3) << "and the next swipe the next";

    ui.Press(Key::Right);
    EXPECT_EQ(pager.CurrentPage(), 4) << "no control focused: the arrows page";
    ui.Press(Key::Left);
    EXPECT_EQ(pager.CurrentPage(), 3);
    // FocusOn changes only the focus, so the page carries over: Right turns 3 to 4 here, and Left
    // from the menu button below leaves it at 4.
    FocusOn("HelpNextButton");
    ui.Press(Key::Right);
    EXPECT_EQ(pager.CurrentPage(), 4) << "the pager's own button has the focus";
    EXPECT_EQ(Focus(), "HelpNextButton");
    FocusOn("HelpMenuButton");
    ui.Press(Key::Left);
    EXPECT_EQ(pager.CurrentPage(), 4) << "another control has the focus: the arrows move it";
}

}  // namespace
