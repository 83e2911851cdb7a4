// SPDX-License-Identifier: MIT
#pragma once
// Writes samples (-1..1, one vector per channel) as an Ogg Vorbis file.
#include <string>
#include <vector>

namespace synth {

bool WriteOgg(const std::string& path, const std::vector<std::vector<float>>& channels, float quality);

}  // namespace synth
