// SPDX-License-Identifier: MIT
// The whole game, headless, with a player's touches: 40 crystals spent in the store on a mega
// shield and a turbo start, both equipped, a run in which the shield takes a hit and the turbo
// start launches the pilot, a death, the equipped bar back to its default icons, and the
// balances in the inventory's file once the game has gone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"
#include "engine/inventory/Inventory.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PersistenceHelper.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"
#include "scenes/InterfaceArt.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace {

class StoreFlowTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;
        options.tracePath = (dir / "trace.jsonl").string();
        engine::Inventory::ResetForTesting();
        game = std::make_unique<voltrix::Game>(options, log);
    }
    void TearDown() override {
        game.reset();
        engine::Inventory::ResetForTesting();
        HeadlessRunFixture::TearDown();
    }
    static GUIManager& Gui() { return *GUIManager::Instance(); }
    static std::string Panel() { return GUIManager::Instance() ? Gui().GetNameCurrentPanel() : std::string(); }
    bool AtTheMainMenu() {
        const bool shown = game->RunUntil(
            [] { return GUIManager::Instance() && State() == GameState::MainMenu && Panel() == "MainMenuPanel"; },
            60 * 10);
        ui.Frames(10);
        return shown;
    }
    // Closes the bubble that opens within half a second by a tap on the balloon near its top
    // corner, far from the "tap to close" label: anywhere on the balloon closes it.
    void CloseBubble(const std::string& close) {
        ui.Frames(30);
        const engine::UIElement* control = UiDriver::Find(close);
        ASSERT_TRUE(control) << close;
        const engine::Rect balloon = control->ScreenRect();
        ui.TapAt({balloon.x + 60, balloon.y + 60});
        const auto* bubble = control->gameObject().parent()->GetComponent<engine::CanvasGroup>();
        EXPECT_FALSE(bubble->blocksRaycasts) << close << " still open";
    }
    // Drags the list until the control is well inside it, then taps it.
    void TapInList(const std::string& name) {
        const engine::Rect view = Gui().store.scrollSpaceStore->ScreenRect();
        for (int drags = 0; drags < 8; ++drags) {
            const float y = UiDriver::CentreOf(*UiDriver::Find(name)).y;
            if (y > view.y + 120 && y < view.y + view.h - 120) break;
            const float by = y > view.y + view.h / 2 ? -500.0f : 500.0f;
            ui.Drag({540, view.y + view.h / 2}, {540, view.y + view.h / 2 + by}, 20);
            ui.Frames(60);  // the glide ends
        }
        ASSERT_TRUE(ui.Tap(name)) << name;
    }
    std::vector<nlohmann::json> Traced(const std::string& event) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(options.tracePath);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == event) found.push_back(j);
        }
        return found;
    }

    std::ostringstream log;
    std::unique_ptr<voltrix::Game> game;
    UiDriver ui{[this] { game->Frame(); }};
};

TEST_F(StoreFlowTest, FortyCrystalsBuyAShieldAndATurboStartThatARunUsesUp) {
    ASSERT_TRUE(AtTheMainMenu());
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);  // the help pages seen: play starts a run
    engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 40);
    EXPECT_EQ(Gui().equippedBar.currencyCrystals->text, "40");

    ASSERT_TRUE(ui.Tap("StoreButton"));
    ASSERT_EQ(Panel(), "SpaceStorePanel");
    EXPECT_EQ(Gui().store.crystalsSpaceStore->text, "40");
    CloseBubble("storeTxtHowToGetYellowCrystalClose");  // no sparks led the player in
    TapInList("MegaShieldBuy");
    CloseBubble("storeTxtHowToEquipClose");
    EXPECT_TRUE(Gui().store.RowOf(Powerup::MegaShield).spark->isPlaying());
    TapInList("TurboStartBuy");
    TapInList("MegaShieldEquip");
    TapInList("TurboStartEquip");
    EXPECT_EQ(Gui().store.crystalsSpaceStore->text, "14");
    EXPECT_EQ(Gui().store.RowOf(Powerup::MegaShield).amount->text, "1");
    EXPECT_EQ(Gui().store.RowOf(Powerup::TurboStart).amount->text, "1");
    EXPECT_TRUE(Gui().store.RowOf(Powerup::MegaShield).equip->IsOn());
    EXPECT_TRUE(Gui().store.RowOf(Powerup::TurboStart).equip->IsOn());

    ASSERT_TRUE(ui.Tap("SpaceStoreMenuButton"));
    EXPECT_EQ(Gui().equippedBar.equippedBarDefenseSlot->sprite, art::kMegaShieldIcon);
    EXPECT_EQ(Gui().equippedBar.equippedBarMiscSlot->sprite, art::kTurboStartIcon);
    EXPECT_EQ(Gui().equippedBar.currencyCrystals->text, "14");
    CloseBubble("menuTxtEquippedBarClose");

    ASSERT_TRUE(ui.Tap("PlayButton"));
    ASSERT_TRUE(game->RunUntil([] { return State() == GameState::Start; }, 60 * 20));
    EXPECT_EQ(Traced("head_start").size(), 1u) << "the turbo start launched the pilot";
    PlayerManager& pilot = *PlayerManager::Instance();
    EXPECT_EQ(pilot.NumberOfForceField(), 2);
    // Flown until the shield has taken a shot, then left to fall into the glow.
    for (int frame = 0; frame < 60 * 180 && State() != GameState::GameOver; ++frame) {
        if (pilot.NumberOfForceField() < 2)
            Touch(false);
        else
            Steer(pilot);
        game->Frame();
    }
    Touch(false);
    ASSERT_EQ(State(), GameState::GameOver);
    const auto hits = Traced("hit");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()["shields"], 1) << "the shield took the hit";
    const auto saved = Traced("crystals_saved");
    ASSERT_EQ(saved.size(), 1u);
    const int crystals = 14 + saved.front()["count"].get<int>();  // what is left, and the run's own
    EXPECT_EQ(engine::Inventory::Instance().CurrencyBalance(), crystals);

    ASSERT_TRUE(ui.Tap("PlayAgainButton"));
    ASSERT_TRUE(AtTheMainMenu());
    EXPECT_EQ(Gui().equippedBar.equippedBarDefenseSlot->sprite, art::kDefenseSlotIcon);
    EXPECT_EQ(Gui().equippedBar.equippedBarMiscSlot->sprite, art::kMiscSlotIcon);
    EXPECT_EQ(Gui().equippedBar.equippedBarAttackSlot->sprite, art::kAttackSlotIcon);

    game.reset();  // the process ends here: what the file holds is all there is
    engine::Inventory::ResetForTesting();
    std::ostringstream reopenLog;
    engine::Inventory& file = engine::Inventory::Instance();
    ASSERT_TRUE(file.Initialize(StoreAssets(), dir / "voltrix.db", reopenLog));
    EXPECT_EQ(file.CurrencyBalance(), crystals);
    EXPECT_EQ(file.Balance(StoreAssets::MEGA_SHIELD_ID), 0);
    EXPECT_EQ(file.Balance(StoreAssets::TURBO_START_ID), 0);
    EXPECT_FALSE(file.IsEquipped(StoreAssets::MEGA_SHIELD_EQUIP_ID));
    EXPECT_FALSE(file.IsEquipped(StoreAssets::TURBO_START_EQUIP_ID));
    for (const PowerupInfo& other : kPowerups) {
        if (other.powerup != Powerup::MegaShield && other.powerup != Powerup::TurboStart) {
            EXPECT_EQ(file.Balance(std::string(other.itemId)), 0) << other.itemId;
        }
    }
}

}  // namespace
