// SPDX-License-Identifier: MIT
// The store screen as a player meets it: opened from the main menu by touch, its rows
// mirroring the inventory, buying and equipping by taps, the one-time bubbles and sparks, and
// the equipped bar on the way back.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/core/DataKey.h"
#include "game/store/ConfigurationManager.h"
#include "game/store/Powerup.h"
#include "game/store/SpaceStoreManager.h"
#include "scenes/InterfaceArt.h"
#include "support/InterfaceFixture.h"

namespace {

using P = Powerup;

// The rows' control names, in table order.
const char* const kRowNames[] = {"PowerShot",   "SuperShot", "PowerShield", "MegaShield",
                                 "UltraShield", "FastStart", "TurboStart",  "OneCrystalShot"};

// Controls are looked up by the row's name plus a suffix: "MegaShield" gives "MegaShieldBuy",
// "MegaShieldEquip", "MegaShieldPrice" and "MegaShieldAmount". A renamed control in the scene
// breaks these helpers.
class SpaceStoreScreenTest : public InterfaceFixture {
protected:
    void AddToScene() override {
        InterfaceFixture::AddToScene();
        engine::GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
        engine::GameObject::Create("SpaceStoreManager").AddComponent<SpaceStoreManager>();
    }

    // A player who has seen every bubble of the store: nothing covers the rows.
    static void SeenTheBubbles() {
        // Tests that want one of these bubbles must clear its flag after this call, or it would be
        // set again here.
        for (DataKey key : {DataKey::EffectStore, DataKey::HowToGetYellowCrystalTutorial, DataKey::HowToBuyTutorial,
                            DataKey::HowToEquipTutorial})
            PersistenceHelper::Save(key, true);
    }
    static engine::Inventory& Inventory() { return engine::Inventory::Instance(); }
    // Empties the balance before giving, so the result is n itself: 15 followed by a call with 9
    // leaves 9, not 24.
    static void SetCrystals(int n) {
        Inventory().Take(StoreAssets::CRYSTAL_CURRENCY_ID, Inventory().CurrencyBalance());
        Inventory().Give(StoreAssets::CRYSTAL_CURRENCY_ID, n);
    }
    // Adds to what is owned, where SetCrystals replaces it.
    static void Own(P p, int n) { Inventory().Give(std::string(PowerupItemId(p)), n); }
    static int Units(P p) { return Inventory().Balance(std::string(PowerupItemId(p))); }
    // Units are counted under the item's id, while being equipped is kept under a separate equip
    // id.
    static bool Equipped(P p) { return Inventory().IsEquipped(std::string(PowerupEquipId(p))); }
    // The enum value is the index, so kRowNames must keep the order of Powerup. The names may
    // differ: P::CrystalShot has the controls of "OneCrystalShot".
    static std::string Name(P p) { return kRowNames[static_cast<int>(p)]; }
    template <class T>
    static T* Element(const std::string& name) {
        // Null when the object or the component is missing. The helpers below dereference the
        // result directly, so they may be used only for controls that exist.
        auto* obj = engine::SceneManager::Find(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static engine::Toggle& Toggle(P p) { return *Element<engine::Toggle>(Name(p) + "Equip"); }
    static engine::Button& BuyButton(P p) { return *Element<engine::Button>(Name(p) + "Buy"); }
    static std::string Amount(P p) { return Element<engine::Text>(Name(p) + "Amount")->text; }

    // From the main menu, by its store control.
    void OpenStore() {
        // A failed ASSERT in a helper leaves just the helper; the test that called it goes on and
        // fails at its next checks.
        ASSERT_EQ(Panel(), "MainMenuPanel");
        ASSERT_TRUE(ui.Tap("StoreButton"));
        ASSERT_EQ(Panel(), "SpaceStorePanel");
    }
    // Scrolls the list so that the named control is in view, then taps it.
    void TapInList(const std::string& name) {
        engine::ScrollRect& list = *gui->store.scrollSpaceStore;
        // Measured from the content's own origin, so it does not depend on how far the list is
        // scrolled. A control 640 units down puts the content at -540, which leaves it 100 units
        // inside the list.
        const float top = UiDriver::Find(name)->ScreenRect().y - list.content->ScreenRect().y;
        list.SetContentPosition({0, -top + 100});
        // One frame for the new scroll position to take effect before the tap looks up where the
        // control is.
        ui.Frames(1);
        ASSERT_TRUE(ui.Tap(name)) << name;
    }
    void Buy(P p) { TapInList(Name(p) + "Buy"); }
    void Switch(P p) { TapInList(Name(p) + "Equip"); }
    // A tap flips the toggle, so one that is already on must be left alone or it would go off.
    void TurnOn(P p) {
        if (!Toggle(p).IsOn()) Switch(p);
    }
    // Panel and image are switched separately, and a bubble counts as shown only with both on.
    static bool BubbleShown(const engine::CanvasGroup* panel, const engine::Image* image) {
        return Shown(panel) && image->enabled();
    }
    // The count runs for the source's whole life, so tests compare it with a value taken earlier,
    // or with a total since the start.
    static int Plays(const engine::AudioSource* source) { return source->playCount(); }
};

TEST_F(SpaceStoreScreenTest, TheRowsMirrorTheInventoryAndBothBalancesFollowEveryChange) {
    SeenTheBubbles();
    SetCrystals(15);
    Own(P::MegaShield, 2);
    // Units alone do not equip anything: the equip item has to be given and then equipped. This is
    // done in the inventory directly, so the rows must pick up a state that no tap produced.
    Inventory().Give(StoreAssets::MEGA_SHIELD_EQUIP_ID, 1);
    Inventory().Equip(StoreAssets::MEGA_SHIELD_EQUIP_ID);
    gui->equippedBar.currencyCrystals->text = "";  // as a fresh scene has it, before any balance change
    gui->MenuAction();
    EXPECT_EQ(gui->equippedBar.currencyCrystals->text, "15");
    OpenStore();
    EXPECT_EQ(gui->store.crystalsSpaceStore->text, "15");
    // Prices are worked out from a default configuration, not copied into the test.
    const Configuration defaults;
    for (const PowerupInfo& row : kPowerups) {
        const P p = row.powerup;
        const int price = PowerupPrice(p, defaults);
        EXPECT_EQ(Element<engine::Text>(Name(p) + "Price")->text, std::to_string(price)) << Name(p);
        // With 15 crystals the mega shield, at 16, cannot be bought even though two are owned.
        // Buying depends on the price and equipping on the units, and this row separates the two.
        EXPECT_EQ(BuyButton(p).interactable, price <= 15) << Name(p);
        EXPECT_EQ(Amount(p), p == P::MegaShield ? "2" : "0") << Name(p);
        EXPECT_EQ(Toggle(p).interactable, p == P::MegaShield) << Name(p);
        EXPECT_EQ(Toggle(p).IsOn(), p == P::MegaShield) << Name(p);
    }
    // This is a plain text search, so the order of the fields in the trace line matters as well as
    // their values.
    EXPECT_TRUE(Traced(R"("event":"store_row","amount":2,"canBuy":false,"canEquip":true,"equipped":true,)"
                       R"("price":16,"row":"MegaShield")"));

    // The store is open while the balance goes from 15 to 20, and both displays must follow
    // without the panel being opened again.
    Inventory().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 5);
    EXPECT_EQ(gui->store.crystalsSpaceStore->text, "20");
    EXPECT_EQ(gui->equippedBar.currencyCrystals->text, "20");
    // Costs exactly the 20 crystals there are, so the balance reaches 0 and each row's buy button
    // must go off, not just this one's.
    Buy(P::UltraShield);
    EXPECT_EQ(gui->store.crystalsSpaceStore->text, "0");
    EXPECT_EQ(gui->equippedBar.currencyCrystals->text, "0");
    EXPECT_EQ(Amount(P::UltraShield), "1");
    EXPECT_EQ(Pilot().LastPowerupBought(), P::UltraShield);
    for (const PowerupInfo& row : kPowerups) EXPECT_FALSE(BuyButton(row.powerup).interactable) << Name(row.powerup);
    EXPECT_TRUE(Toggle(P::UltraShield).interactable);
}

// Equipping by tap leaves one item of the category equipped, the others' toggles off, the
// other categories as they were, and sounds only the tapped toggle.
TEST_F(SpaceStoreScreenTest, EquippingOneRowSwitchesOffTheOthersOfItsCategoryOnly) {
    SeenTheBubbles();
    const std::vector<std::vector<P>> categories = {{P::PowerShot, P::SuperShot},
                                                    {P::PowerShield, P::MegaShield, P::UltraShield},
                                                    {P::FastStart, P::TurboStart, P::CrystalShot}};
    for (const PowerupInfo& row : kPowerups) Own(row.powerup, 1);
    OpenStore();
    // An attack and a misc item are on from the start, so a tap in another category has something
    // it could wrongly switch off.
    TurnOn(P::PowerShot);
    TurnOn(P::FastStart);
    for (const auto& category : categories) {
        for (const P chosen : category) {
            // Goes through each ordered pair within a category: 2 for the attack items and 6 for
            // each of the other two, 14 switches in all.
            for (const P earlier : category) {
                if (earlier == chosen) continue;
                // With the earlier item on, the chosen one is off, so the tap on it below can only
                // turn it on.
                TurnOn(earlier);
                // Taken after the earlier item is on, so it holds the state just before the tap.
                // It is filled in the order of kPowerups and read by enum value, so the two orders
                // must agree.
                std::vector<bool> before;
                for (const PowerupInfo& row : kPowerups) before.push_back(Equipped(row.powerup));
                // Read after TurnOn, whose own tap may have sounded.
                const int equips = Plays(gui->sounds.sfxItemEquip), unequips = Plays(gui->sounds.sfxItemUnequip);
                Switch(chosen);
                const std::string what = Name(chosen) + " after " + Name(earlier);
                EXPECT_EQ(Plays(gui->sounds.sfxItemEquip), equips + 1) << what;
                // The earlier item goes off as a consequence, not by a tap, so it must not sound.
                EXPECT_EQ(Plays(gui->sounds.sfxItemUnequip), unequips) << what;
                for (const PowerupInfo& row : kPowerups) {
                    const P other = row.powerup;
                    const bool inCategory = std::find(category.begin(), category.end(), other) != category.end();
                    // Inside the category only the chosen item may be on; outside it each item
                    // keeps what it had before.
                    const bool expected = inCategory ? other == chosen : before[static_cast<size_t>(other)];
                    EXPECT_EQ(Equipped(other), expected) << what << ": " << Name(other);
                    EXPECT_EQ(Toggle(other).IsOn(), expected) << what << ": " << Name(other);
                }
            }
        }
    }

    // The loop ends with the ultra shield on, so the first tap moves the choice to the mega shield
    // and the second leaves the category empty.
    Switch(P::MegaShield);  // whichever shield was on, now the mega shield; then off again
    Switch(P::MegaShield);
    for (const P shield : categories[1]) EXPECT_FALSE(Equipped(shield)) << Name(shield);
    EXPECT_EQ(Units(P::MegaShield), 1) << "equipping costs nothing";
    EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem));
}

TEST_F(SpaceStoreScreenTest, ARefusedTapSoundsAccessDeniedAndChangesNothing) {
    SeenTheBubbles();
    // One crystal short of the power shield's price of 10.
    SetCrystals(9);
    OpenStore();
    const int denied = Plays(gui->sounds.sfxAccessDenied);
    Buy(P::PowerShield);  // 10 crystals
    EXPECT_EQ(Plays(gui->sounds.sfxAccessDenied), denied + 1);
    Switch(P::PowerShield);  // none owned
    EXPECT_EQ(Plays(gui->sounds.sfxAccessDenied), denied + 2);
    EXPECT_EQ(Inventory().CurrencyBalance(), 9);
    EXPECT_EQ(Units(P::PowerShield), 0);
    EXPECT_FALSE(Equipped(P::PowerShield));
    EXPECT_FALSE(Toggle(P::PowerShield).IsOn());
    // An absolute count: no toggle has been switched on in this test so far, so the refused tap
    // would be the first to sound.
    EXPECT_EQ(Plays(gui->sounds.sfxItemEquip), 0);

    // The last affordable unit: bought, with the buy sound and no refusal.
    SetCrystals(10);
    // Exactly the price is enough. After the buy the balance is 0 and the button turns off, which
    // must not be taken for a refusal of the same tap.
    const int buys = Plays(gui->sounds.sfxItemBuy);
    Buy(P::PowerShield);
    EXPECT_EQ(Units(P::PowerShield), 1);
    EXPECT_EQ(Plays(gui->sounds.sfxItemBuy), buys + 1);
    EXPECT_EQ(Plays(gui->sounds.sfxAccessDenied), denied + 2) << "the button went grey with this buy, but took it";
}

// Two clicks in one frame, as a double click delivers them.
TEST_F(SpaceStoreScreenTest, ADoubleClickBuysTwiceOnlyWhenBothArePaidFor) {
    SeenTheBubbles();
    struct Case {
        int crystals;
        int units, left;
    };
    // At 10 crystals a unit, 20 pays for both clicks, 19 for the first only with 9 left over, and
    // 9 for neither.
    for (const Case c : {Case{20, 2, 0}, Case{19, 1, 9}, Case{9, 0, 9}}) {
        SetCrystals(c.crystals);
        // Asks for more than is owned, which empties the item. The last case needs that: it
        // expects 0 units right after a case that ended with 1.
        Inventory().Take(std::string(PowerupItemId(P::PowerShield)), 100);
        OpenStore();
        // Clicks the button directly with no frame in between, so the second click must be judged
        // by the balance the first one left.
        BuyButton(P::PowerShield).Click();
        BuyButton(P::PowerShield).Click();
        EXPECT_EQ(Units(P::PowerShield), c.units) << c.crystals;
        EXPECT_EQ(Inventory().CurrencyBalance(), c.left) << c.crystals;
        // OpenStore expects to start from the main menu, so each case has to return there.
        gui->MenuAction();
    }
}

TEST_F(SpaceStoreScreenTest, TheFirstVisitShowsTheCrystalBubbleUnlessTheSparksLedThePlayerIn) {
    struct Case {
        int crystals;
        bool sparks;
        bool crystalBubble, howToBuyBubble;
    };
    // The two cases sit on either side of the limit: with 5 crystals no sparks play and the
    // crystal bubble comes, with 6 the sparks play and the how-to-buy bubble comes instead.
    for (const Case c : {Case{5, false, true, false}, Case{6, true, false, true}}) {
        for (DataKey key : {DataKey::EffectStore, DataKey::HowToGetYellowCrystalTutorial, DataKey::HowToBuyTutorial})
            PersistenceHelper::Save(key, false);
        // The balance must be set before MenuAction, which decides on the sparks when the menu is
        // shown.
        SetCrystals(c.crystals);
        gui->MenuAction();
        ASSERT_EQ(gui->equippedBar.sparkStoreLeft->isPlaying(), c.sparks) << c.crystals;
        OpenStore();
        EXPECT_FALSE(gui->equippedBar.sparkStoreLeft->isPlaying() || gui->equippedBar.sparkStoreRight->isPlaying());
        EXPECT_FALSE(gui->store.scrollSpaceStore->enabled()) << "the list stands still under a bubble";
        EXPECT_FALSE(Shown(gui->tutorials.helpHowToGetYellowCrystalsPanel)) << "a bubble waits 0.3 s";
        // Past the 0.3 s delay, so a bubble that is due has opened by now.
        Seconds(0.4);
        EXPECT_EQ(
            BubbleShown(gui->tutorials.helpHowToGetYellowCrystalsPanel, gui->tutorials.helpHowToGetYellowCrystals),
            c.crystalBubble);
        EXPECT_EQ(BubbleShown(gui->tutorials.helpHowToBuyPanel, gui->tutorials.helpHowToBuy), c.howToBuyBubble);
        // Holds in both cases: arriving by way of the sparks also uses up the crystal bubble,
        // though it was not shown.
        EXPECT_TRUE(PersistenceHelper::Load<bool>(DataKey::HowToGetYellowCrystalTutorial));
        // The effect counts as used only if the sparks really played; with 5 crystals it is still
        // to come.
        EXPECT_EQ(GUIManager::Instance()->GetStoreEffect(), c.sparks);
        ASSERT_TRUE(ui.Tap(c.crystalBubble ? "storeTxtHowToGetYellowCrystalClose" : "storeTxtHelpHowToBuyClose"));
        EXPECT_FALSE(Shown(gui->tutorials.helpHowToGetYellowCrystalsPanel) || Shown(gui->tutorials.helpHowToBuyPanel));
        EXPECT_TRUE(gui->store.scrollSpaceStore->enabled());

        ASSERT_TRUE(ui.Tap("SpaceStoreMenuButton"));
        EXPECT_FALSE(gui->equippedBar.sparkStoreLeft->isPlaying()) << "the sparks never come back";
        // The second visit waits past the delay too, since a check right after opening would pass
        // even with a bubble on its way.
        OpenStore();
        Seconds(0.4);
        EXPECT_FALSE(Shown(gui->tutorials.helpHowToGetYellowCrystalsPanel) || Shown(gui->tutorials.helpHowToBuyPanel))
            << "once only";
        gui->MenuAction();
    }
}

TEST_F(SpaceStoreScreenTest, TheFirstBuyExplainsEquippingAndClosingItFlashesTheBoughtRowsSpark) {
    SetCrystals(30);
    SeenTheBubbles();
    // Has to come after SeenTheBubbles, which marks this bubble as seen.
    PersistenceHelper::Save(DataKey::HowToEquipTutorial, false);
    OpenStore();
    Buy(P::TurboStart);
    Seconds(0.4);
    EXPECT_TRUE(BubbleShown(gui->tutorials.helpHowToEquipPanel, gui->tutorials.helpHowToEquip));
    EXPECT_EQ(Plays(gui->sounds.sfxDialogOpen), 1);
    // The spark waits for the bubble to close, so it is looked for only after this tap.
    ASSERT_TRUE(ui.Tap("storeTxtHowToEquipClose"));
    EXPECT_TRUE(gui->store.RowOf(P::TurboStart).spark->isPlaying());
    // A sample from each of the other kinds of row, including the two that share the turbo start's
    // category.
    for (const Powerup other : {P::PowerShot, P::FastStart, P::CrystalShot})
        EXPECT_FALSE(gui->store.RowOf(other).spark->isPlaying());
    EXPECT_TRUE(Traced(R"("event":"spark","name":"SparkTurboStart","on":true)"));
    // Beyond the two seconds of the flash, with time for the last particles to die out, as the
    // count of 0 requires.
    Seconds(3);
    EXPECT_FALSE(gui->store.RowOf(P::TurboStart).spark->isPlaying()) << "a flash of two seconds";
    EXPECT_EQ(gui->store.RowOf(P::TurboStart).spark->particleCount(), 0);

    // The 30 crystals have to cover this second buy as well; with no bubble due, the list stays
    // free to scroll.
    Buy(P::FastStart);
    Seconds(0.4);
    EXPECT_FALSE(Shown(gui->tutorials.helpHowToEquipPanel)) << "explained once";

    // The welcome bubble comes whenever asked.
    for (int i = 0; i < 2; ++i) {
        // Asked for twice in a row, as the first showing must not use it up the way the one-time
        // bubbles are.
        ASSERT_TRUE(ui.Tap("SpaceStoreHelpButton"));
        Seconds(0.4);
        EXPECT_TRUE(BubbleShown(gui->tutorials.helpSpaceStorePanel, gui->tutorials.helpSpaceStore));
        ASSERT_TRUE(ui.Tap("storeTxtHelpSpaceStoreClose"));
        EXPECT_FALSE(Shown(gui->tutorials.helpSpaceStorePanel));
        // The animator has to stop along with the panel, otherwise it would go on running behind
        // the closed bubble.
        EXPECT_FALSE(gui->tutorials.helpSpaceStoreAnimator->enabled());
    }
}

// The bar shows what is equipped; a tap on any of its tiles goes where that is chosen.
TEST_F(SpaceStoreScreenTest, EachTileOfTheEquippedBarOpensTheStore) {
    SeenTheBubbles();
    for (const char* tile : {"EquippedBarAttackTile", "EquippedBarDefenseTile", "EquippedBarMiscTile"}) {
        // The tap before this one ended in the store, so the menu with its bar has to be brought
        // back for each tile.
        gui->MenuAction();
        ASSERT_TRUE(ui.Tap(tile)) << tile;
        EXPECT_EQ(Panel(), "SpaceStorePanel") << tile;
    }
}

// A run used up the last mega shield and one of two turbo starts.
TEST_F(SpaceStoreScreenTest, TheEquippedBarShowsWhatIsLeftAndTheFirstEquipIsExplainedOnce) {
    SeenTheBubbles();
    PersistenceHelper::Save(DataKey::FirstGameExecution, false);
    // One unit against two: the same loss of one below empties the mega shield but leaves a turbo
    // start.
    Own(P::MegaShield, 1);
    Own(P::TurboStart, 2);
    OpenStore();
    Switch(P::MegaShield);
    Switch(P::TurboStart);
    ASSERT_TRUE(ui.Tap("SpaceStoreMenuButton"));
    // Nothing was equipped for attack, so the slot keeps its placeholder icon.
    EXPECT_EQ(gui->equippedBar.equippedBarAttackSlot->sprite, art::kAttackSlotIcon);
    EXPECT_EQ(gui->equippedBar.equippedBarDefenseSlot->sprite, art::kMegaShieldIcon);
    EXPECT_EQ(gui->equippedBar.equippedBarMiscSlot->sprite, art::kTurboStartIcon);
    Seconds(0.4);
    EXPECT_TRUE(BubbleShown(gui->tutorials.helpEquippedBarPanel, gui->tutorials.helpEquippedBar));
    EXPECT_TRUE(gui->store.scrollSpaceStore->enabled()) << "the bar's bubble leaves the store's list alone";
    ASSERT_TRUE(ui.Tap("menuTxtEquippedBarClose"));
    EXPECT_FALSE(Shown(gui->tutorials.helpEquippedBarPanel));

    // Stands in for the run: the units are taken from the inventory directly, without playing.
    Inventory().Take(StoreAssets::MEGA_SHIELD_ID, 1);
    Inventory().Take(StoreAssets::TURBO_START_ID, 1);
    // Coming back to the menu must redraw the bar, and it is also the moment when the bubble could
    // wrongly appear again.
    gui->MenuAction();
    Seconds(0.4);
    EXPECT_FALSE(Shown(gui->tutorials.helpEquippedBarPanel)) << "once only";
    // With no unit left the slot falls back to its placeholder, while the turbo start, with one
    // left, keeps its icon.
    EXPECT_EQ(gui->equippedBar.equippedBarDefenseSlot->sprite, art::kDefenseSlotIcon);
    EXPECT_EQ(gui->equippedBar.equippedBarMiscSlot->sprite, art::kTurboStartIcon);
    OpenStore();
    EXPECT_FALSE(Toggle(P::MegaShield).IsOn());
    EXPECT_FALSE(Toggle(P::MegaShield).interactable);
    EXPECT_TRUE(Toggle(P::TurboStart).IsOn());
    // Using up the last unit also takes the item off in the inventory, not just in what the row
    // shows.
    EXPECT_FALSE(Equipped(P::MegaShield));
}

// Each bubble's screen left within its 0.3 s (play tapped, or the store left): it must not open
// over what comes next and take its touches, and it comes with the next visit of its screen.
TEST_F(SpaceStoreScreenTest, ABubbleWhoseScreenWasLeftWaitsForTheNextVisit) {
    using Panel = engine::CanvasGroup* StoreTutorials::*;
    // The panel is a pointer to a member of StoreTutorials, so a single loop can check a different
    // panel for each case.
    struct Case {
        const char* bubble;
        Panel panel;
        std::function<void()> ask;  // from the main menu, up to the bubble's delay
        // True for bubbles that open over the store, which are left by going back to the menu. The
        // equipped bar's bubble opens over the menu itself and is left by starting to play.
        bool overStore;
    };
    const Case cases[] = {
        {"welcome", &StoreTutorials::helpSpaceStorePanel,
         [&] {
             OpenStore();
             ASSERT_TRUE(ui.Tap("SpaceStoreHelpButton"));
         },
         true},
        {"how to buy", &StoreTutorials::helpHowToBuyPanel,
         [&] {
             // Six crystals with the effect unused make the sparks play, and entering the store
             // after them is what calls for this bubble.
             SetCrystals(6);
             for (DataKey key : {DataKey::EffectStore, DataKey::HowToBuyTutorial}) PersistenceHelper::Save(key, false);
             gui->MenuAction();  // the sparks play
             OpenStore();
         },
         true},
        {"how to equip", &StoreTutorials::helpHowToEquipPanel,
         [&] {
             SetCrystals(30);
             PersistenceHelper::Save(DataKey::HowToEquipTutorial, false);
             OpenStore();
             Buy(P::TurboStart);
         },
         true},
        {"how to get crystals", &StoreTutorials::helpHowToGetYellowCrystalsPanel,
         [&] {
             PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, false);
             OpenStore();
         },
         true},
        {"equipped bar", &StoreTutorials::helpEquippedBarPanel,
         [&] {
             // SeenTheBubbles does not touch these three flags, so a case added after this one
             // would start with them as they are set here.
             PersistenceHelper::Save(DataKey::FirstGameExecution, false);
             PersistenceHelper::Save(DataKey::FirstEquippedItem, true);
             PersistenceHelper::Save(DataKey::GameplayTutorial, true);
             gui->MenuAction();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubble);
        // Marks the store's bubbles as seen first, so that the only one due is the one `ask`
        // clears or requests.
        SeenTheBubbles();
        c.ask();
        if (c.overStore)
            gui->MenuAction();
        else
            gui->PlayAction();
        // Runs past the 0.3 s that `ask` started, on another screen: a delay still counting would
        // open the bubble here.
        Seconds(0.4);
        EXPECT_FALSE(Shown(gui->tutorials.*c.panel));
        // Leaving must also release the list, which stands still while a bubble is due or open.
        EXPECT_TRUE(gui->store.scrollSpaceStore->enabled());

        gui->MenuAction();
        // For the equipped bar the menu is already the screen to visit again; the others need the
        // store.
        if (c.overStore) OpenStore();
        Seconds(0.4);
        EXPECT_TRUE(Shown(gui->tutorials.*c.panel)) << "on the next visit";
        // Both kinds are closed without asking which one is open, and the return to the menu gives
        // the next case the start that OpenStore expects.
        gui->tutorials.CloseStoreBubbles();
        gui->tutorials.CloseEquippedBarTutorial();
        gui->MenuAction();
    }
}

// The bubble takes touches, not the back key: it leaves with the store, and the list moves again.
TEST_F(SpaceStoreScreenTest, TheBackKeyUnderABubbleLeavesTheStoreAndTakesTheBubbleAlong) {
    SeenTheBubbles();
    // Saved after SeenTheBubbles so that exactly this bubble is due on opening the store.
    PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, false);
    gui->MenuAction();
    OpenStore();
    Seconds(0.4);
    // A precondition: without an open bubble the back key would prove nothing here.
    ASSERT_TRUE(BubbleShown(gui->tutorials.helpHowToGetYellowCrystalsPanel, gui->tutorials.helpHowToGetYellowCrystals));
    ui.Press(engine::Key::Back);
    EXPECT_EQ(Panel(), "MainMenuPanel");
    EXPECT_FALSE(Shown(gui->tutorials.helpHowToGetYellowCrystalsPanel));
    // The image has to go off together with its panel, or it would still be on when the panel is
    // next shown.
    EXPECT_FALSE(gui->tutorials.helpHowToGetYellowCrystals->enabled());
    EXPECT_TRUE(gui->store.scrollSpaceStore->enabled());
    // A real touch and not a direct call: a bubble left over the menu would catch it and the store
    // would not open.
    ASSERT_TRUE(ui.Tap("StoreButton"));
    EXPECT_EQ(Panel(), "SpaceStorePanel") << "nothing covers the main menu";
}

}  // namespace
