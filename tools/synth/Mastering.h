// SPDX-License-Identifier: MIT
#pragma once
// The last steps of every clip before it is written: no DC offset, ends that start and stop at
// silence, and a level set by loudness (ITU-R BS.1770, as the clip is heard: a mono effect plays
// on both channels), not by its peak.
#include <vector>

namespace synth {

using StereoSamples = std::vector<std::vector<float>>;

// A one-shot: a gentle high-pass, then whatever mean is left taken out under a smooth bump
// that is zero at both ends, so the ends stay where they are.
void RemoveDcOneShot(std::vector<float>& s);
// A loop: the mean taken out, which keeps its ends joined.
void RemoveDcLoop(std::vector<float>& s);
// A loop without what lies under `hz` (a sub-bass that no speaker of a phone plays, and that
// leaves the mix off centre for a half-second at a time): filtered round twice, so it joins.
void HighPassLoop(std::vector<float>& s, float hz);

// Scales to `lufs`, as far as a peak of `peakLimit` allows; returns the loudness reached.
double MasterTo(StereoSamples& channels, double lufs, float peakLimit);
double Loudness(const StereoSamples& channels);

}  // namespace synth
