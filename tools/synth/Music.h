// SPDX-License-Identifier: MIT
#pragma once
// The two music tracks, as stereo loops whose end runs on into their start.
#include <vector>

namespace synth {

using StereoSamples = std::vector<std::vector<float>>;

StereoSamples MenuMusic();      // 64 s: a calm A-minor theme, 120 beats a minute
StereoSamples GameplayMusic();  // 60 s: a driving D-minor theme, 128 beats a minute

}  // namespace synth
