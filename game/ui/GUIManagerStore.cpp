// The main menu's store corner: the store sparks and the equipped bar.
#include <array>
#include <string>

#include "engine/inventory/Inventory.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/store/Powerup.h"
#include "game/store/SpaceStoreManager.h"
#include "game/ui/GUIManager.h"

namespace {

// A player with this many crystals is drawn to the store by the sparks, once.
constexpr int kCrystalsForStoreSparks = 6;

bool Equipped(Powerup powerup) {
    return engine::Inventory::Instance().IsEquipped(std::string(PowerupEquipId(powerup)));
}

void SetSlot(engine::Image* slot, const std::string& icon) {
    if (slot) slot->sprite = icon;
}

}  // namespace

// The store screen is not part of the scene yet, so there are no rows to mirror.
void GUIManager::RefreshStoreData() {}

void GUIManager::EnableSparkEffect(bool enableEffect) {
    for (engine::UIParticles* spark : {sparkStoreLeft, sparkStoreRight}) {
        if (!spark) continue;
        if (enableEffect)
            spark->Play();
        else
            spark->Stop();
    }
}

void GUIManager::SetStoreEffect(bool visible) { PersistenceHelper::Save(DataKey::EffectStore, visible); }

bool GUIManager::GetStoreEffect() const { return PersistenceHelper::Load<bool>(DataKey::EffectStore); }

void GUIManager::ShowEffectStore() {
    const auto* player = PlayerManager::Instance();
    const int crystals = player ? player->GetNumberYellowCrystals() : 0;
    EnableSparkEffect(!GetStoreEffect() && crystals >= kCrystalsForStoreSparks);
}

void GUIManager::LoadEquippedBar() {
    if (auto* store = SpaceStoreManager::Instance())
        for (const PowerupInfo& row : kPowerups)
            if (!store->HasItem(std::string(row.itemId))) store->UnEquip(std::string(row.equipId));

    auto firstEquipped = [](std::initializer_list<std::pair<Powerup, const std::string*>> choices,
                            const std::string& fallback) -> const std::string& {
        for (const auto& [powerup, icon] : choices)
            if (Equipped(powerup)) return *icon;
        return fallback;
    };
    SetSlot(equippedBarAttackSlot,
            firstEquipped({{Powerup::PowerShot, &powerShotIcon}, {Powerup::SuperShot, &superShotIcon}},
                          attackDefaultIcon));
    SetSlot(equippedBarDefenseSlot, firstEquipped({{Powerup::PowerShield, &powerShieldIcon},
                                                   {Powerup::MegaShield, &megaShieldIcon},
                                                   {Powerup::UltraShield, &ultraShieldIcon}},
                                                  defenseDefaultIcon));
    SetSlot(equippedBarMiscSlot, firstEquipped({{Powerup::FastStart, &fastStartIcon},
                                                {Powerup::TurboStart, &turboStartIcon},
                                                {Powerup::CrystalShot, &oneCrystalIcon}},
                                               miscDefaultIcon));
}
