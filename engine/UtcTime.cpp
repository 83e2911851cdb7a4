// SPDX-License-Identifier: MIT
#include "engine/UtcTime.h"

#include <ctime>

namespace engine {

// Reads the system clock, splits it into UTC fields and prints them to the second in the chosen
// form.
std::string UtcNow(Iso8601 form) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, form == Iso8601::Basic ? "%Y%m%dT%H%M%SZ" : "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace engine
