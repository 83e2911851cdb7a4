// SPDX-License-Identifier: MIT
#pragma once
// The current time in UTC as ISO 8601 writes it: extended for readers ("2026-12-24T08:15:00Z"),
// basic where a colon would not do, as in a file name ("20261224T081500Z").
#include <string>

namespace engine {

enum class Iso8601 { Extended, Basic };

std::string UtcNow(Iso8601 form = Iso8601::Extended);

}  // namespace engine
