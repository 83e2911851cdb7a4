// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/MasterBus.h"

namespace {

// Feeds the master bus synthetic 16-bit stereo and measures what comes out. Input arrives scaled
// down by the headroom and leaves at its real level: a sine of amplitude 2 comes in at 2 * 0.25 =
// 0.5 of full scale. Process works in place, so the test that compares input and output keeps a
// copy.
constexpr int kRate = 44100;
constexpr float kHeadroom = 0.25f;

// Stereo 16-bit frames of a sine whose real level is `amplitude`, arriving with the headroom.
std::vector<std::int16_t> Sine(float hz, float amplitude, int frames) {
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f)
        out[2 * f] = out[2 * f + 1] = static_cast<std::int16_t>(
            std::lround(32767 * kHeadroom * amplitude * std::sin(2 * 3.14159265 * hz * f / kRate)));
    return out;
}

// `from` counts interleaved samples, not frames; half of s.size() skips the first half of the
// time.
float Peak(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return static_cast<float>(peak) / 32768.0f;
}

TEST(MasterBusTest, AMixFarOverFullScaleLeavesUnderTheCeilingWithoutOneClippedSample) {
    // The loudest, 3.9, arrives at 0.975 of full scale, just inside what 16 bits hold.
    for (float amplitude : {1.0f, 2.0f, 3.9f}) {
        engine::MasterBus bus(kRate, kHeadroom);
        std::vector<std::int16_t> s = Sine(440, amplitude, kRate);
        bus.Process(s.data(), kRate);
        EXPECT_LE(Peak(s), engine::MasterBus::kCeiling + 1e-3f) << amplitude;
        EXPECT_GT(Peak(s, s.size() / 2), engine::MasterBus::kCeiling * 0.95f) << "limited, not muted";
    }
}

TEST(MasterBusTest, AQuietMixPassesUnchangedOnlyLate) {
    engine::MasterBus bus(kRate, kHeadroom);
    const std::vector<std::int16_t> in = Sine(4000, 0.5f, kRate / 2);
    std::vector<std::int16_t> out = in;
    bus.Process(out.data(), kRate / 2);
    const int delay = engine::MasterBus::kLookahead - 1;
    float worst = 0;
    // Skips the first 0.1 s, 4410 frames of two samples each. The delay is in frames too, hence 2
    // * delay in the index.
    for (std::size_t i = kRate / 10 * 2; i < out.size(); ++i)
        worst =
            std::max(worst, std::abs(static_cast<float>(out[i]) - static_cast<float>(in[i - 2 * delay]) / kHeadroom));
    EXPECT_LT(worst / 32768.0f, 0.02f);
}

TEST(MasterBusTest, DcAndRumbleAreTakenOut) {
    engine::MasterBus bus(kRate, kHeadroom);
    std::vector<std::int16_t> s(2 * kRate, static_cast<std::int16_t>(0.2f * kHeadroom * 32767));
    bus.Process(s.data(), kRate);
    EXPECT_LT(Peak(s, s.size() / 2), 1e-3f);
}

TEST(MasterBusTest, TheLevelMovesOverItsTime) {
    engine::MasterBus bus(kRate, kHeadroom);
    bus.MoveGain(0.5f, 0.1f);
    std::vector<std::int16_t> s = Sine(1000, 0.5f, kRate / 2);
    bus.Process(s.data(), kRate / 2);
    // A sine of 0.5 at gain 0.5 peaks at 0.25; the 0.1 s move is long over by the second half.
    EXPECT_NEAR(Peak(s, s.size() / 2), 0.25f, 0.01f);
}

}  // namespace
