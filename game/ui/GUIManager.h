#pragma once
// The interface: panels, the HUD and the game-flow actions bound to its controls.
#include "engine/ui/UIElement.h"
#include "game/core/BaseManager.h"

class GUIManager : public BaseManager<GUIManager> {
public:
    void PauseAction();

    // Mirrors the inventory (prices, amounts, affordability, equip state) into the store screen.
    void RefreshStoreData();

    engine::Text* currencyCrystals = nullptr;    // crystal balance on the main menu
    engine::Text* crystalsSpaceStore = nullptr;  // crystal balance on the store screen
};
