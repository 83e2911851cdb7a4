// SPDX-License-Identifier: MIT
#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "engine/audio/HighPass.h"
#include "engine/audio/LoudnessMeter.h"

namespace synth {

namespace {

// Takes offset and rumble out of clips in place and scales them to a loudness target. The filters
// work on one channel at a time, while MasterTo takes all channels and applies one gain, which
// keeps their balance. That gain comes from the samples as they stand, so filtering has to come
// first.
constexpr float kHighPassHz = 20;

std::vector<float> Interleave(const StereoSamples& channels) {
    const size_t n = channels[0].size();
    std::vector<float> out(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = channels[0][i];
        out[2 * i + 1] = channels[channels.size() > 1 ? 1 : 0][i];
    }
    return out;
}

double Mean(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v;
    return s.empty() ? 0 : sum / static_cast<double>(s.size());
}

}  // namespace

void HighPassLoop(std::vector<float>& s, float hz) {
    engine::HighPass filter(hz, kRate);
    for (float v : s) filter(v);  // the first time round only sets the filter going
    // The filter still holds the state left by the end of the loop, so the first sample is treated
    // as following the last.
    for (float& v : s) v = filter(v);
}

void RemoveDcOneShot(std::vector<float>& s) {
    engine::HighPass filter(kHighPassHz, kRate);
    for (float& v : s) v = filter(v);
    // A raised cosine over the clip has a mean of 1/2.
    const double mean = Mean(s);
    // With a mean of 0.01 the bump peaks at 0.02 mid-clip and averages about 0.01.
    const double n = static_cast<double>(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        s[i] -= static_cast<float>(2 * mean * 0.5 * (1 - std::cos(2 * kPi * static_cast<double>(i) / (n - 1))));
}

void RemoveDcLoop(std::vector<float>& s) {
    const auto mean = static_cast<float>(Mean(s));
    for (float& v : s) v -= mean;
}

double Loudness(const StereoSamples& channels) {
    const std::vector<float> both = Interleave(channels);
    return engine::IntegratedLoudness(both.data(), channels[0].size(), 2, kRate);
}

double MasterTo(StereoSamples& channels, double lufs, float peakLimit) {
    float peak = 0;
    for (auto& c : channels)
        for (float v : c) peak = std::max(peak, std::abs(v));
    // Silence has no peak to divide by and no gain that could reach the target.
    if (peak <= 0) return Loudness(channels);
    // The smaller gain wins. From -24 to -18 LUFS asks for about 2.0, but a peak of 0.6 under a
    // limit of 0.9 allows 1.5, so the clip ends near -20.5.
    const auto gain = static_cast<float>(
        std::min(std::pow(10.0, (lufs - Loudness(channels)) / 20), static_cast<double>(peakLimit / peak)));
    for (auto& c : channels)
        for (float& v : c) v *= gain;
    return Loudness(channels);
}

}  // namespace synth
