// SPDX-License-Identifier: MIT
#pragma once
// The eight power-ups of the store, their inventory identifiers, categories, display names and
// the Configuration field that prices each. The identifiers are the keys of the player's
// balances in the inventory: renaming one loses those balances.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/store/Configuration.h"

enum class Powerup : std::int32_t {
    PowerShot = 0,
    SuperShot = 1,
    PowerShield = 2,
    MegaShield = 3,
    UltraShield = 4,
    FastStart = 5,
    TurboStart = 6,
    CrystalShot = 7,
};

// At most one equippable good of a category is equipped at a time.
enum class PowerupCategory : std::int32_t { Attack = 0, Defense = 1, Misc = 2 };

struct PowerupInfo {
    Powerup powerup;
    std::string_view name;     // the enumeration name, as used for keys and events
    std::string_view itemId;   // the single-use good the player owns and spends
    std::string_view equipId;  // its equippable twin: the choice for the next run
    PowerupCategory category;
    std::int32_t Configuration::*priceField;
    std::string_view displayName;
};

// In enumeration order, which is also the catalogue's order.
inline constexpr std::array<PowerupInfo, 8> kPowerups = {{
    {Powerup::PowerShot, "PowerShot", "double_shot", "double_shot_equip", PowerupCategory::Attack,
     &Configuration::powerShotPrice, "Double Shot"},
    {Powerup::SuperShot, "SuperShot", "triple_shot", "triple_shot_equip", PowerupCategory::Attack,
     &Configuration::superShotPrice, "Triple Shot"},
    {Powerup::PowerShield, "PowerShield", "power_shield", "power_shield_equip", PowerupCategory::Defense,
     &Configuration::powerShieldPrice, "Power Shield"},
    {Powerup::MegaShield, "MegaShield", "mega_shield", "mega_shield_equip", PowerupCategory::Defense,
     &Configuration::megaShieldPrice, "Mega Shield"},
    {Powerup::UltraShield, "UltraShield", "ultra_shield", "ultra_shield_equip", PowerupCategory::Defense,
     &Configuration::ultraShieldPrice, "Ultra Shield"},
    {Powerup::FastStart, "FastStart", "fast_start", "fast_start_equip", PowerupCategory::Misc,
     &Configuration::fastStartPrice, "Fast Start"},
    {Powerup::TurboStart, "TurboStart", "turbo_start", "turbo_start_equip", PowerupCategory::Misc,
     &Configuration::turboStartPrice, "Turbo Start"},
    {Powerup::CrystalShot, "CrystalShot", "extra_energy", "extra_energy_equip", PowerupCategory::Misc,
     &Configuration::oneCrystalShotPrice, "Extra Energy"},
}};

// Values outside the enumeration (a stored number from elsewhere) read as PowerShot rather
// than indexing past the table.
constexpr const PowerupInfo& PowerupInfoOf(Powerup powerup) {
    const auto index = static_cast<std::int32_t>(powerup);
    return kPowerups[index >= 0 && index < static_cast<std::int32_t>(kPowerups.size()) ? index : 0];
}

constexpr std::string_view PowerupName(Powerup p) { return PowerupInfoOf(p).name; }
constexpr std::string_view PowerupItemId(Powerup p) { return PowerupInfoOf(p).itemId; }
constexpr std::string_view PowerupEquipId(Powerup p) { return PowerupInfoOf(p).equipId; }
constexpr PowerupCategory PowerupCategoryOf(Powerup p) { return PowerupInfoOf(p).category; }
constexpr std::string_view PowerupDisplayName(Powerup p) { return PowerupInfoOf(p).displayName; }
constexpr std::int32_t PowerupPrice(Powerup p, const Configuration& configuration) {
    return configuration.*(PowerupInfoOf(p).priceField);
}

constexpr std::string_view PowerupCategoryName(PowerupCategory category) {
    switch (category) {
        case PowerupCategory::Attack: return "Attack";
        case PowerupCategory::Defense: return "Defense";
        case PowerupCategory::Misc: return "Misc";
    }
    return "";
}

// The power-up an item or equip identifier belongs to; none for any other identifier.
constexpr std::optional<Powerup> PowerupFromId(std::string_view id) {
    for (const PowerupInfo& info : kPowerups)
        if (info.itemId == id || info.equipId == id) return info.powerup;
    return std::nullopt;
}
