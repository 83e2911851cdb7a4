// SPDX-License-Identifier: MIT
// The configuration server's answer: any text read into the prices and the advertising
// cadence. Nothing crashes, and no price read is negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/OnlineCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Configuration c =
        OnlineCheck::ReadConfiguration(std::string(reinterpret_cast<const char*>(data), size)).record;
    for (std::int32_t price : {c.powerShotPrice, c.superShotPrice, c.powerShieldPrice, c.megaShieldPrice,
                               c.ultraShieldPrice, c.fastStartPrice, c.turboStartPrice, c.oneCrystalShotPrice})
        if (price < 0) std::abort();
    return 0;
}
