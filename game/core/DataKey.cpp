// SPDX-License-Identifier: MIT
#include "game/core/DataKey.h"

// Maps each key to its store text through a switch over the enumerators; the views refer to string
// literals, so they stay valid for the whole run and callers need not copy them.
std::string_view DataKeyName(DataKey key) {
    switch (key) {
        case DataKey::FirstGameExecution: return "FirstGameExecution";
        case DataKey::Crystals: return "Crystals";
        case DataKey::HighScore: return "HighScore";
        case DataKey::GameplayTutorial: return "GameplayTutorial";
        case DataKey::SpaceStoreTutorial: return "SpaceStoreTutorial";
        case DataKey::HowToBuyTutorial: return "HowToBuyTutorial";
        case DataKey::HowToEquipTutorial: return "HowToEquipTutorial";
        case DataKey::FirstEquippedItem: return "FirstEquippedItem";
        case DataKey::EquippedBarTutorial: return "EquippedBarTutorial";
        case DataKey::HowToGetYellowCrystalTutorial: return "HowToGetYellowCrystalTutorial";
        case DataKey::Continue: return "Continue";
        case DataKey::InputType: return "InputType";
        case DataKey::DeathsToDisplayAd: return "DeathsToDisplayAd";
        case DataKey::EffectStore: return "EffectStore";
        case DataKey::MusicConfigEnabled: return "MusicConfigEnabled";
        case DataKey::SFXConfigEnabled: return "SFXConfigEnabled";
    }
    // Reached only by a number cast to DataKey that has no enumerator, such as 16. A new
    // enumerator needs its own case above, or it ends up here too.
    return {};
}
