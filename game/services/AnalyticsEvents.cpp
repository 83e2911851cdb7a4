// SPDX-License-Identifier: MIT
#include "game/services/AnalyticsEvents.h"

// Maps each analytics event to the exact text it is sent under, and gives an empty view for a
// value outside the enumeration.
std::string_view AnalyticsEventName(AnalyticsEvents event) {
    switch (event) {
        case AnalyticsEvents::ItemBought: return "ItemBought";
        case AnalyticsEvents::ItemsEquipped: return "ItemsEquipped";
        case AnalyticsEvents::GameOver: return "GameOver";
        case AnalyticsEvents::Control: return "Control";
        case AnalyticsEvents::Cannon: return "Cannon";
        case AnalyticsEvents::Ads: return "Ads";
    }
    return {};
}
