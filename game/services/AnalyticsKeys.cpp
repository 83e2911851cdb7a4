// SPDX-License-Identifier: MIT
#include "game/services/AnalyticsKeys.h"

// Turns a key into the text that serves both as a parameter name and as the stem of a stored
// entry's key. Changing a text here would leave entries already stored under the old one
// unrecognised by the upload.
std::string_view AnalyticsKeyName(AnalyticsKeys key) {
    switch (key) {
        case AnalyticsKeys::Control: return "Control";
        case AnalyticsKeys::Attack: return "Attack";
        case AnalyticsKeys::Defense: return "Defense";
        case AnalyticsKeys::Misc: return "Misc";
        case AnalyticsKeys::Score: return "Score";
        case AnalyticsKeys::YellowCrystals: return "YellowCrystals";
        case AnalyticsKeys::ShootsReleased: return "ShootsReleased";
        case AnalyticsKeys::CannonsHit: return "CannonsHit";
        case AnalyticsKeys::YellowCrystalsSection: return "YellowCrystalsSection";
        case AnalyticsKeys::BlueCrystalsSection: return "BlueCrystalsSection";
        case AnalyticsKeys::RedCrystalsSection: return "RedCrystalsSection";
        case AnalyticsKeys::TimePlaySection: return "TimePlaySection";
        case AnalyticsKeys::Cannon: return "Cannon";
        case AnalyticsKeys::Item: return "Item";
        case AnalyticsKeys::Ads: return "Ads";
    }
    // An entry key built from such a value would be the bare index.
    return {};
}
