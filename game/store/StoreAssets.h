// SPDX-License-Identifier: MIT
#pragma once
// The catalogue the game hands to the inventory library: the crystal currency and, for each
// power-up, a single-use good (the units the player owns) followed by its equippable twin
// (the choice for the next run). No currency packs: nothing is sold for real money.
//
// Each StoreAssets is built from the Configuration in force when it is made. The inventory
// charges the prices of the one it was initialised with for the rest of its session (the
// game), whatever configuration arrives later; ask the inventory for a price, not a new
// catalogue.
#include <string>
#include <vector>

#include "engine/inventory/StoreCatalogue.h"
#include "game/store/Powerup.h"

class StoreAssets : public engine::StoreCatalogue {
public:
    static inline const std::string CRYSTAL_CURRENCY_ID = "crystal_currency";
    static inline const std::string DOUBLE_SHOT_ID{PowerupItemId(Powerup::PowerShot)};
    static inline const std::string DOUBLE_SHOT_EQUIP_ID{PowerupEquipId(Powerup::PowerShot)};
    static inline const std::string TRIPLE_SHOT_ID{PowerupItemId(Powerup::SuperShot)};
    static inline const std::string TRIPLE_SHOT_EQUIP_ID{PowerupEquipId(Powerup::SuperShot)};
    static inline const std::string POWER_SHIELD_ID{PowerupItemId(Powerup::PowerShield)};
    static inline const std::string POWER_SHIELD_EQUIP_ID{PowerupEquipId(Powerup::PowerShield)};
    static inline const std::string MEGA_SHIELD_ID{PowerupItemId(Powerup::MegaShield)};
    static inline const std::string MEGA_SHIELD_EQUIP_ID{PowerupEquipId(Powerup::MegaShield)};
    static inline const std::string ULTRA_SHIELD_ID{PowerupItemId(Powerup::UltraShield)};
    static inline const std::string ULTRA_SHIELD_EQUIP_ID{PowerupEquipId(Powerup::UltraShield)};
    static inline const std::string FAST_START_ID{PowerupItemId(Powerup::FastStart)};
    static inline const std::string FAST_START_EQUIP_ID{PowerupEquipId(Powerup::FastStart)};
    static inline const std::string TURBO_START_ID{PowerupItemId(Powerup::TurboStart)};
    static inline const std::string TURBO_START_EQUIP_ID{PowerupEquipId(Powerup::TurboStart)};
    static inline const std::string EXTRA_ENERGY_ID{PowerupItemId(Powerup::CrystalShot)};
    static inline const std::string EXTRA_ENERGY_EQUIP_ID{PowerupEquipId(Powerup::CrystalShot)};

    StoreAssets();

    int Version() const override;
    std::vector<engine::VirtualCurrency> currencies() const override;
    std::vector<engine::VirtualGood> goods() const override;
    std::vector<engine::CurrencyPack> currencyPacks() const override;
    std::vector<engine::VirtualCategory> categories() const override;

private:
    std::vector<engine::VirtualCurrency> currencies_;
    std::vector<engine::VirtualGood> goods_;
    std::vector<engine::VirtualCategory> categories_;
};
