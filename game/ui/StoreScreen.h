// SPDX-License-Identifier: MIT
#pragma once
// The store screen: a row for each power-up with its price, the number owned, a buy button and
// an equip toggle, mirroring the inventory; buying and equipping through the store manager.
#include <array>
#include <cstddef>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/store/Powerup.h"
#include "game/ui/Panels.h"

class GUIManager;

class StoreScreen {
public:
    explicit StoreScreen(GUIManager& gui) : gui_(gui) {}

    // A power-up's row: the price on its buy button, the "you have" amount, the buy button, the
    // equip toggle and the spark beside the amount, flashed after the first buy.
    struct Row {
        engine::Text* price = nullptr;
        engine::Text* amount = nullptr;
        engine::Button* buy = nullptr;
        engine::Toggle* equip = nullptr;
        engine::UIParticles* spark = nullptr;
    };
    std::array<Row, kPowerups.size()> rows;      // indexed by Powerup
    engine::Text* crystalsSpaceStore = nullptr;  // crystal balance on the store screen
    Panels::Panel* spaceStorePanel = nullptr;
    engine::ScrollRect* scrollSpaceStore = nullptr;  // still while a store bubble is shown

    Row& RowOf(Powerup powerup) { return rows[static_cast<std::size_t>(PowerupInfoOf(powerup).powerup)]; }

    void SpaceStoreAction();
    void RefreshStoreData();
    void BuyAction(Powerup powerup);
    void ToggleAction(Powerup powerup);  // run on every change of the row's equip toggle
    void SparkUpYouHave();

private:
    void RefreshRow(Powerup powerup);

    GUIManager& gui_;
    bool refreshingStore = false;  // toggles set by a refresh already show the inventory
};
