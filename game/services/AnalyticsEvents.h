// SPDX-License-Identifier: MIT
#pragma once
// The names of the analytics events the log is sent as; sent exactly as written here.
#include <cstdint>
#include <string_view>

enum class AnalyticsEvents : std::int32_t {
    ItemBought = 0,
    ItemsEquipped = 1,
    GameOver = 2,
    Control = 3,
    Cannon = 4,
    Ads = 5,
};

std::string_view AnalyticsEventName(AnalyticsEvents event);
