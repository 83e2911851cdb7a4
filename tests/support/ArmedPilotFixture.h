// SPDX-License-Identifier: MIT
#pragma once
// The pilot's scene with the shaft (and, when a test asks, the cannons), the pilot's weapons,
// the HUD's score text and a fresh inventory in memory, with the store's way of equipping.
#include <sstream>
#include <string>

#include "engine/inventory/Inventory.h"
#include "engine/ui/UIElement.h"
#include "game/store/Powerup.h"
#include "game/store/StoreAssets.h"
#include "scenes/WeaponsScene.h"
#include "support/ShaftFixture.h"

class ArmedPilotFixture : public ShaftFixture {
protected:
    void SetUp() override {
        engine::Inventory::ResetForTesting();
        ShaftFixture::SetUp();
        ASSERT_TRUE(engine::Inventory::Instance().Initialize(StoreAssets(), ":memory:", inventoryLog));
        engine::SceneManager::Batch batch;
        engine::Scene scene(1, "Game", context);
        AddPilotWeapons(scene);
        gui->hud.currentScore = &engine::GameObject::Create("CurrentScore").AddComponent<engine::Text>();
    }
    void TearDown() override {
        ShaftFixture::TearDown();
        engine::Inventory::ResetForTesting();
        EXPECT_EQ(inventoryLog.str(), "");
    }

    static void Own(Powerup p, int units) { engine::Inventory::Instance().Give(std::string(PowerupItemId(p)), units); }
    // Owns `units` of the item and equips it, as the store does.
    static void EquipItem(Powerup p, int units) {
        Own(p, units);
        const std::string equip(PowerupEquipId(p));
        engine::Inventory::Instance().Give(equip, 1);
        engine::Inventory::Instance().Equip(equip);
    }

    std::ostringstream inventoryLog;
};
