// SPDX-License-Identifier: MIT
// The analytics records the player and the store write during a game, in the pilot's scene
// with the shaft and the cannons' volumes, a fresh inventory and the analytics log (offline).
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/inventory/Inventory.h"
#include "game/services/AnalyticsManager.h"
#include "game/store/SpaceStoreManager.h"
#include "support/ArmedPilotFixture.h"

namespace {

using engine::Inventory;

// Plays short pieces of a game and reads back the records that the player and the store write to
// the analytics log. Each case drives a state change, a touch or a purchase, then looks up the
// newest record through Last and compares its entries. The log is created after the pilot's scene
// is set up and given one frame before any case runs. Record numbers start at 0 and grow over a
// test, so several cases also check how many were written.
class AnalyticsWritersTest : public ArmedPilotFixture {
protected:
    // Set in the constructor so that the flag is in place before the base SetUp builds the scene.
    AnalyticsWritersTest() { withCannons = true; }
    void SetUp() override {
        ArmedPilotFixture::SetUp();
        analytics = &engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
        Frame();
    }
    // The entry of the last record written.
    std::string Text(AnalyticsKeys key) const { return store->GetString(AnalyticsManager::EntryKey(key, Last())); }
    int Integer(AnalyticsKeys key) const { return store->GetInt(AnalyticsManager::EntryKey(key, Last())); }
    // CountIndex is one past the newest record, so this is -1 while the log is empty.
    int Last() const { return analytics->CountIndex() - 1; }

    AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsWritersTest, PreparingAGameRecordsTheEquippedItemOfEachCategoryOrNoPowerup) {
    struct Case {
        std::vector<Powerup> equipped;
        const char* attack;
        const char* defense;
        const char* misc;
    };
    const Case cases[] = {
        {{}, "no_powerup", "no_powerup", "no_powerup"},
        {{Powerup::PowerShield}, "no_powerup", "power_shield_equip", "no_powerup"},
        {{Powerup::SuperShot, Powerup::UltraShield, Powerup::TurboStart},
         "triple_shot_equip",
         "ultra_shield_equip",
         "turbo_start_equip"},
        {{Powerup::PowerShot, Powerup::MegaShield, Powerup::CrystalShot},
         "double_shot_equip",
         "mega_shield_equip",
         "extra_energy_equip"},
        {{Powerup::FastStart}, "no_powerup", "no_powerup", "fast_start_equip"},
    };
    // Each round writes two records, one at PrepareStart and one at game over, so the equipment
    // records are numbered 0, 2, 4, 6 and 8.
    int index = 0;
    for (const Case& c : cases) {
        // One unit each, so game over uses the item up and the next round starts with nothing
        // equipped.
        for (Powerup p : c.equipped) EquipItem(p, 1);
        Enter(GameState::PrepareStart);
        ASSERT_EQ(Last(), index++) << c.misc;
        EXPECT_EQ(Text(AnalyticsKeys::Attack), c.attack);
        EXPECT_EQ(Text(AnalyticsKeys::Defense), c.defense);
        EXPECT_EQ(Text(AnalyticsKeys::Misc), c.misc);
        // Ends the intro started by PrepareStart so that it cannot run on into the next round.
        Pilot().StopAllSequences();
        Enter(GameState::GameOver);  // uses the items up again
        ++index;                     // the game-over record
    }
}

TEST_F(AnalyticsWritersTest, GameOverRecordsTheRunsCountsAndTheWholeSecondsPlayed) {
    Enter(GameState::PrepareStart);
    Seconds(2.5);
    Enter(GameState::Paused);  // the clock stands still: nothing counted
    Seconds(1);
    EXPECT_NEAR(Pilot().TimePlayingSection(), 2.5f, 0.02f);

    PlayerManager& p = Pilot();
    // The eight values all differ, so a count written under the wrong key cannot pass unnoticed.
    p.scoring.score = 37;
    p.scoring.yellowCrystals = 4;
    p.weapons.numberOfShotsReleased = 3;
    p.weapons.numberOfCannonsHit = 2;
    p.scoring.numberOfYellowCrystalsSection = 5;
    p.weapons.numberOfBlueCrystalsSection = 9;
    p.flight.numberOfRedCrystalsSection = 1;
    // The fraction tells cutting off from rounding: 95.9 must be recorded as 95, not 96.
    p.SetTimePlayingSection(95.9f);
    Enter(GameState::GameOver);
    const std::pair<AnalyticsKeys, int> expected[] = {
        {AnalyticsKeys::Score, 37},
        {AnalyticsKeys::YellowCrystals, 4},
        {AnalyticsKeys::ShootsReleased, 3},
        {AnalyticsKeys::CannonsHit, 2},
        {AnalyticsKeys::YellowCrystalsSection, 5},
        {AnalyticsKeys::BlueCrystalsSection, 9},
        {AnalyticsKeys::RedCrystalsSection, 1},
        {AnalyticsKeys::TimePlaySection, 95},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Integer(key), value) << AnalyticsKeyName(key);
    EXPECT_EQ(store->GetInt("DeathsToDisplayAd"), 1) << "the counter moves after the record";
    Seconds(1);
    EXPECT_FLOAT_EQ(Pilot().TimePlayingSection(), 95.9f) << "the counter stopped at game over";
}

TEST_F(AnalyticsWritersTest, TheLaserGlowIsRecordedAsRed) {
    Enter(GameState::PrepareStart);
    Pilot().StopAllSequences();
    Enter(GameState::Start);
    Env().ActivateLaserGlow();
    // Holds the pilot at the bottom of the shaft, where the glow reaches him. The hit is what
    // writes the cannon entry.
    HoldPilotAt({0, -15.6f, kPilotDepth});
    Seconds(0.2);
    EXPECT_EQ(Text(AnalyticsKeys::Cannon), "Red");
}

TEST_F(AnalyticsWritersTest, APurchaseIsRecordedWithTheItemBought) {
    // This local name hides the fixture's store, but Text still reads the fixture's one because it
    // is a member function.
    auto& store = engine::GameObject::Create("SpaceStoreManager").AddComponent<SpaceStoreManager>();
    const int before = analytics->CountIndex();
    store.Buy("fast_start");
    EXPECT_EQ(analytics->CountIndex(), before) << "nothing bought without the crystals";
    Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, 6);
    store.Buy("fast_start");
    // Numbering starts at 0, so the count taken before the purchase is the number of the one
    // record it adds.
    EXPECT_EQ(Last(), before);
    EXPECT_EQ(Text(AnalyticsKeys::Item), "fast_start");
}

}  // namespace
