// SPDX-License-Identifier: MIT
#pragma once
// The main menu's store corner: the crystal balance, the equipped bar with a slot per
// category showing the equipped power-up's icon, and the two sparks that draw a player with
// crystals to the store, once.
#include <array>
#include <string>

#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/store/Powerup.h"

class GUIManager;

class EquippedBar {
public:
    explicit EquippedBar(GUIManager& gui) : gui_(gui) {}

    engine::Text* currencyCrystals = nullptr;  // crystal balance on the main menu
    engine::Image* equippedBarAttackSlot = nullptr;
    engine::Image* equippedBarDefenseSlot = nullptr;
    engine::Image* equippedBarMiscSlot = nullptr;
    std::string attackDefaultIcon, defenseDefaultIcon, miscDefaultIcon;
    std::array<std::string, kPowerups.size()> icons;  // indexed by Powerup: its slot icon
    engine::UIParticles* sparkStoreLeft = nullptr;
    engine::UIParticles* sparkStoreRight = nullptr;

    void ShowBalance();
    void LoadEquippedBar();
    void ShowEffectStore();
    void EnableSparkEffect(bool enableEffect);
    bool SparksPlaying() const;
    void SetStoreEffect(bool visible);
    bool GetStoreEffect() const;

private:
    const std::string& SlotIcon(PowerupCategory category, const std::string& empty) const;

    GUIManager& gui_;
};
