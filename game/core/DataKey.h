// SPDX-License-Identifier: MIT
#pragma once
// The keys of the values the game keeps in the preferences store. The key text in the store is
// the value's name exactly as written here: renaming one loses that value for every player.
#include <cstdint>
#include <string_view>

enum class DataKey : std::int32_t {
    FirstGameExecution = 0,
    Crystals = 1,
    HighScore = 2,
    GameplayTutorial = 3,
    SpaceStoreTutorial = 4,
    HowToBuyTutorial = 5,
    HowToEquipTutorial = 6,
    FirstEquippedItem = 7,
    EquippedBarTutorial = 8,
    HowToGetYellowCrystalTutorial = 9,
    Continue = 10,
    InputType = 11,
    DeathsToDisplayAd = 12,
    EffectStore = 13,
    MusicConfigEnabled = 14,
    SFXConfigEnabled = 15,
};

// The store key of `key`; empty for a number that names no key.
std::string_view DataKeyName(DataKey key);
