// SPDX-License-Identifier: MIT
#include "game/ui/StoreScreen.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/store/SpaceStoreManager.h"
#include "game/ui/GUIManager.h"

namespace {

using P = Powerup;

// The bought row's spark is a flash pointing at the new amount, not a lasting effect.
constexpr float kRowSparkSeconds = 2;

// The rows of its category that switch off when a row is equipped, in the order they are
// switched off.
struct SwitchedOff {
    std::array<Powerup, 2> rows;
    int count;
};
constexpr std::array<SwitchedOff, kPowerups.size()> kSwitchedOff = {{
    {{P::SuperShot}, 1},
    {{P::PowerShot}, 1},
    {{P::MegaShield, P::UltraShield}, 2},
    {{P::PowerShield, P::UltraShield}, 2},
    {{P::PowerShield, P::MegaShield}, 2},
    {{P::TurboStart, P::CrystalShot}, 2},
    {{P::FastStart, P::CrystalShot}, 2},
    {{P::TurboStart, P::FastStart}, 2},
}};

engine::Inventory& Inventory() { return engine::Inventory::Instance(); }

// Laid out at once: a row still off the screen would otherwise be laid out in the frame of play
// that scrolls it into view.
void SetText(engine::Text* text, int value) {
    if (!text) return;
    text->text = std::to_string(value);
    text->Layout();
}

// What a buy charges: the inventory's price, fixed when it took the catalogue. A configuration
// that arrives later changes nothing the inventory charges, so the screen keeps to the
// inventory rather than show a price that is not the one paid.
int CataloguePrice(Powerup powerup) {
    const auto price = Inventory().PriceOf(std::string(PowerupInfoOf(powerup).itemId));
    return price ? price->amount : 0;
}

bool OwnsAnyPowerup() {
    return std::any_of(kPowerups.begin(), kPowerups.end(), [](const PowerupInfo& info) {
        return Inventory().Balance(std::string(PowerupItemId(info.powerup))) > 0;
    });
}

}  // namespace

void StoreScreen::SpaceStoreAction() {
    SetText(crystalsSpaceStore, Inventory().CurrencyBalance());
    RefreshStoreData();
    gui_.panels.SwitchPanel(spaceStorePanel);
    if (gui_.equippedBar.SparksPlaying()) {
        gui_.StartSequence(gui_.tutorials.StartHowToBuyTutorial());
        gui_.equippedBar.EnableSparkEffect(false);
        gui_.equippedBar.SetStoreEffect(true);
        // A player led in by the sparks already has crystals: no crystal bubble, ever.
        PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, true);
    } else if (gui_.equippedBar.GetStoreEffect() && !PersistenceHelper::Load<bool>(DataKey::HowToBuyTutorial)) {
        // The sparks led the player in on a visit left before its bubble showed: this visit's.
        gui_.StartSequence(gui_.tutorials.StartHowToBuyTutorial());
    } else if (!PersistenceHelper::Load<bool>(DataKey::HowToGetYellowCrystalTutorial)) {
        gui_.StartSequence(gui_.tutorials.StartHowToGetYellowCrystalsTutorial());
    }
    gui_.tutorials.ShowWelcomeIfOwed();
    // Equipping is explained after the first buy; a visit left before it showed owes it.
    if (OwnsAnyPowerup()) gui_.tutorials.LoadKeyTutorialEquip();
}

void StoreScreen::RefreshStoreData() {
    for (const PowerupInfo& info : kPowerups) SetText(RowOf(info.powerup).price, CataloguePrice(info.powerup));
    // The toggles set here show the inventory already: their actions must not write it back.
    const bool outer = !refreshingStore;
    refreshingStore = true;
    for (const PowerupInfo& info : kPowerups) RefreshRow(info.powerup);
    if (outer) refreshingStore = false;
}

void StoreScreen::RefreshRow(Powerup powerup) {
    const Row& row = RowOf(powerup);
    const std::string item(PowerupItemId(powerup));
    const int amount = Inventory().Balance(item);
    const bool canBuy = Inventory().CanAfford(item);
    const bool equipped = Inventory().IsEquipped(std::string(PowerupEquipId(powerup)));
    SetText(row.amount, amount);
    if (row.buy) row.buy->interactable = canBuy;
    if (row.equip) {
        row.equip->interactable = amount > 0;
        row.equip->SetIsOn(equipped);
    }
    GameTrace::Emit("store_row", {{"row", PowerupName(powerup)},
                                  {"price", CataloguePrice(powerup)},
                                  {"amount", amount},
                                  {"canBuy", canBuy},
                                  {"canEquip", amount > 0},
                                  {"equipped", equipped}});
}

void StoreScreen::BuyAction(Powerup powerup) {
    if (auto* store = SpaceStoreManager::Instance()) store->Buy(std::string(PowerupItemId(powerup)));
    gui_.tutorials.LoadKeyTutorialEquip();
    if (auto* player = PlayerManager::Instance()) player->SetLastPowerupBought(powerup);
}

void StoreScreen::ToggleAction(Powerup powerup) {
    if (refreshingStore) return;
    auto* store = SpaceStoreManager::Instance();
    engine::Toggle* toggle = RowOf(powerup).equip;
    if (!store || !toggle) return;
    const std::string equipId(PowerupEquipId(powerup));
    if (!toggle->IsOn()) {
        store->UnEquip(equipId);
        return;
    }
    store->Equip(equipId);
    const SwitchedOff& others = kSwitchedOff[static_cast<std::size_t>(PowerupInfoOf(powerup).powerup)];
    for (int i = 0; i < others.count; ++i)
        if (engine::Toggle* other = RowOf(others.rows[static_cast<std::size_t>(i)]).equip) other->SetIsOn(false);
}

void StoreScreen::SparkUpYouHave() {
    const auto* player = PlayerManager::Instance();
    if (!player) return;
    if (engine::UIParticles* spark = RowOf(player->LastPowerupBought()).spark) {
        spark->Flash(kRowSparkSeconds);
        GameTrace::Emit("spark", {{"name", spark->gameObject().name()}, {"on", true}});
    }
}
