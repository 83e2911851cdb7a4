// SPDX-License-Identifier: MIT
#include "game/ui/EquippedBar.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/store/SpaceStoreManager.h"
#include "game/ui/GUIManager.h"

namespace {

// A player with this many crystals is drawn to the store by the sparks, once.
constexpr int kCrystalsForStoreSparks = 6;

void SetSlot(engine::Image* slot, const std::string& icon) {
    if (slot) slot->sprite = icon;
}

}  // namespace

// Balance changes write it; until the first one it would show no balance at all.
void EquippedBar::ShowBalance() {
    if (currencyCrystals) currencyCrystals->text = std::to_string(engine::Inventory::Instance().CurrencyBalance());
}

// The first equipped power-up of the category, in the store's order.
const std::string& EquippedBar::SlotIcon(PowerupCategory category, const std::string& empty) const {
    // The result is a reference to an element of icons or to the caller's fallback, so the
    // fallback must outlive its use; LoadEquippedBar passes members.
    for (const PowerupInfo& info : kPowerups)
        if (info.category == category && engine::Inventory::Instance().IsEquipped(std::string(info.equipId)))
            return icons[static_cast<std::size_t>(info.powerup)];
    return empty;
}

void EquippedBar::LoadEquippedBar() {
    // Done before the slots are filled, so a power-up whose last unit was spent no longer shows
    // its icon. Each row without units goes through UnEquip, equipped or not.
    if (auto* store = SpaceStoreManager::Instance())
        for (const PowerupInfo& row : kPowerups)
            if (!store->HasItem(std::string(row.itemId))) store->UnEquip(std::string(row.equipId));
    SetSlot(equippedBarAttackSlot, SlotIcon(PowerupCategory::Attack, attackDefaultIcon));
    SetSlot(equippedBarDefenseSlot, SlotIcon(PowerupCategory::Defense, defenseDefaultIcon));
    SetSlot(equippedBarMiscSlot, SlotIcon(PowerupCategory::Misc, miscDefaultIcon));
    // The tutorial waits until some item has been equipped once, and is skipped when its own flag
    // is already saved.
    if (PersistenceHelper::Exists(DataKey::FirstGameExecution) &&
        PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem) &&
        !PersistenceHelper::Load<bool>(DataKey::EquippedBarTutorial))
        gui_.StartSequence(gui_.tutorials.StartEquippedBarTutorial());
}

// Without a player the count is 0 and the sparks stop. With the flag unset, 6 crystals start them
// and 5 do not.
void EquippedBar::ShowEffectStore() {
    const auto* player = PlayerManager::Instance();
    const int crystals = player ? player->GetNumberYellowCrystals() : 0;
    EnableSparkEffect(!GetStoreEffect() && crystals >= kCrystalsForStoreSparks);
}

void EquippedBar::EnableSparkEffect(bool enableEffect) {
    for (engine::UIParticles* spark : {sparkStoreLeft, sparkStoreRight}) {
        if (!spark) continue;
        // Only a change of state is traced, so repeated calls with the same value add no events.
        if (spark->isPlaying() != enableEffect)
            GameTrace::Emit("spark", {{"name", spark->gameObject().name()}, {"on", enableEffect}});
        if (enableEffect)
            spark->Play();
        else
            spark->Stop();
    }
}

// One playing spark is enough; an unset one counts as stopped.
bool EquippedBar::SparksPlaying() const {
    return (sparkStoreLeft && sparkStoreLeft->isPlaying()) || (sparkStoreRight && sparkStoreRight->isPlaying());
}

// True holds the sparks back: ShowEffectStore reads it as already shown. Saving it does not stop
// sparks that are playing; that takes another call to ShowEffectStore or EnableSparkEffect.
void EquippedBar::SetStoreEffect(bool visible) { PersistenceHelper::Save(DataKey::EffectStore, visible); }

bool EquippedBar::GetStoreEffect() const { return PersistenceHelper::Load<bool>(DataKey::EffectStore); }
