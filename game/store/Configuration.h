// SPDX-License-Identifier: MIT
#pragma once
// The tunable values of the store and the advertising cadence. The field names are also the
// member names of the server's configuration text, so they must not be renamed. A new record
// holds the built-in defaults.
#include <cstdint>

struct Configuration {
    std::int32_t deathsToDisplayAd = 6;  // games over between two advertising slots
    std::int32_t powerShotPrice = 11;
    std::int32_t superShotPrice = 14;
    std::int32_t powerShieldPrice = 10;
    std::int32_t megaShieldPrice = 16;
    std::int32_t ultraShieldPrice = 20;
    std::int32_t fastStartPrice = 6;
    std::int32_t turboStartPrice = 10;
    std::int32_t oneCrystalShotPrice = 30;

    friend bool operator==(const Configuration&, const Configuration&) = default;
};
