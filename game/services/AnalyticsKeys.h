// SPDX-License-Identifier: MIT
#pragma once
// The parameter names of the analytics log, and the stems of its entries' keys in the
// preferences store ("Score12", "Attack0"). The names are stored and sent as written here.
#include <cstdint>
#include <string_view>

enum class AnalyticsKeys : std::int32_t {
    Control = 0,
    Attack = 1,
    Defense = 2,
    Misc = 3,
    Score = 4,
    YellowCrystals = 5,
    ShootsReleased = 6,
    CannonsHit = 7,
    YellowCrystalsSection = 8,
    BlueCrystalsSection = 9,
    RedCrystalsSection = 10,
    TimePlaySection = 11,
    Cannon = 12,
    Item = 13,
    Ads = 14,
};

std::string_view AnalyticsKeyName(AnalyticsKeys key);
