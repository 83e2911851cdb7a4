// SPDX-License-Identifier: MIT
#include "game/player/EquippedPowerups.h"

#include <cstdint>
#include <initializer_list>

#include "engine/inventory/Inventory.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/player/PlayerManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

bool IsEquipped(Powerup p) { return engine::Inventory::Instance().IsEquipped(std::string(PowerupEquipId(p))); }

// Takes one unit of the first equipped item of a category; the last unit unequips it.
void ConsumeFirstEquipped(std::initializer_list<Powerup> category) {
    engine::Inventory& inventory = engine::Inventory::Instance();
    for (Powerup p : category) {
        if (!IsEquipped(p)) continue;
        const std::string item(PowerupItemId(p));
        inventory.Take(item, 1);
        const int left = inventory.Balance(item);
        // The double shot too, although the main menu's equipped bar would unequip it before
        // the next run anyway: without that bar an empty double shot would still apply.
        if (left <= 0) inventory.UnEquip(std::string(PowerupEquipId(p)));
        GameTrace::Emit("powerup_used", {{"item", item}, {"left", left}});
        return;
    }
}

}  // namespace

void EquippedPowerups::LoadPowerups() {
    const std::string attack = LoadAttackPowerup();
    const std::string defense = LoadDefensePowerup();
    const std::string misc = LoadMiscPowerup();
    GameTrace::Emit("powerups", {{"attack", attack}, {"defense", defense}, {"misc", misc}});
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        const int n = analytics->NewRecord(AnalyticsEvents::ItemsEquipped);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Attack, n, attack);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Defense, n, defense);
        AnalyticsManager::WriteEntry(AnalyticsKeys::Misc, n, misc);
    }
}

std::string EquippedPowerups::LoadAttackPowerup() {
    PilotWeapons& weapons = pilot_.weapons;
    if (IsEquipped(Powerup::PowerShot)) {
        weapons.numberOfShots = 2;
        return StoreAssets::DOUBLE_SHOT_EQUIP_ID;
    }
    if (IsEquipped(Powerup::SuperShot)) {
        weapons.numberOfShots = 3;
        return StoreAssets::TRIPLE_SHOT_EQUIP_ID;
    }
    return kNoPowerup;
}

std::string EquippedPowerups::LoadDefensePowerup() {
    PilotWeapons& weapons = pilot_.weapons;
    const struct {
        Powerup powerup;
        int32_t charges;
        const std::string& texture;
    } shields[] = {{Powerup::PowerShield, 1, weapons.forceField20},
                   {Powerup::MegaShield, 2, weapons.forceField50},
                   {Powerup::UltraShield, 3, weapons.forceField100}};
    for (const auto& shield : shields) {
        if (!IsEquipped(shield.powerup)) continue;
        weapons.numberOfForceField = shield.charges;
        weapons.ActivateShield(shield.texture);
        return std::string(PowerupEquipId(shield.powerup));
    }
    return kNoPowerup;
}

std::string EquippedPowerups::LoadMiscPowerup() {
    std::string applied = kNoPowerup;
    auto headStart = [this](float waitUp, float waitDown, int32_t bonus) {
        pilot_.StartSequence(pilot_.launch.ActivateHeadStart(waitUp, waitDown));
        // Written past the score event: the waves and lights first hear of the bonus with
        // the next marker, the HUD is told directly.
        pilot_.scoring.score = bonus;
        if (GUIManager* gui = GUIManager::Instance()) gui->SetCurrentScore(std::to_string(bonus));
    };
    if (IsEquipped(Powerup::FastStart)) {
        headStart(0.5f, 0.5f, 5);
        applied = StoreAssets::FAST_START_EQUIP_ID;
    } else if (IsEquipped(Powerup::TurboStart)) {
        headStart(1.5f, 1, 10);
        applied = StoreAssets::TURBO_START_EQUIP_ID;
    } else if (auto* game = GameManager::Instance()) {
        game->SetCurrentGameState(GameState::Intro);
    }
    if (IsEquipped(Powerup::CrystalShot)) {
        pilot_.weapons.crystalsToShot = 1;
        applied = StoreAssets::EXTRA_ENERGY_EQUIP_ID;
    }
    return applied;
}

// Consumes one unit of the equipped item of each category.
void EquippedPowerups::UnLoadPowerups() {
    pilot_.weapons.DeactivateShield();
    ConsumeFirstEquipped({Powerup::PowerShot, Powerup::SuperShot});
    ConsumeFirstEquipped({Powerup::PowerShield, Powerup::MegaShield, Powerup::UltraShield});
    ConsumeFirstEquipped({Powerup::FastStart, Powerup::TurboStart, Powerup::CrystalShot});
}
