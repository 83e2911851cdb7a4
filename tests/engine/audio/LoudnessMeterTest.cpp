// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/LoudnessMeter.h"

namespace {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

// `seconds` of a sine of `hz` at `amplitude` on both channels, shifted by `offset`.
std::vector<float> Sine(double hz, double amplitude, double seconds, double phase = 0, double offset = 0) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f)
        out[2 * f] = out[2 * f + 1] =
            static_cast<float>(offset + amplitude * std::sin(2 * kPi * hz * static_cast<double>(f) / kRate + phase));
    return out;
}

engine::LoudnessMeasures Measure(const std::vector<float>& s) {
    return engine::MeasureLoudness(s.data(), s.size() / 2, 2, kRate);
}

// The reference levels of ITU-R BS.1770: a 997 Hz sine at 0 dBFS on both channels is 0 LUFS.
TEST(LoudnessMeterTest, ASineMeasuresAtItsReferenceLoudness) {
    for (double dB : {0.0, -20.0, -40.0}) {
        const auto m = Measure(Sine(997, std::pow(10, dB / 20), 5));
        EXPECT_NEAR(m.integratedLufs, dB, 0.1) << dB;
    }
    EXPECT_EQ(Measure(std::vector<float>(kRate * 2, 0.0f)).integratedLufs, -70) << "silence: the gate";
}

TEST(LoudnessMeterTest, TheQuietPartsOfASoundAreGatedOut) {
    std::vector<float> s = Sine(997, 0.1, 4);              // -20 LUFS ...
    const std::vector<float> quiet = Sine(997, 0.001, 4);  // ... then 4 s at -60 LUFS
    s.insert(s.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(Measure(s).integratedLufs, -20, 0.2);
}

TEST(LoudnessMeterTest, TruePeakFindsThePeaksBetweenTheSamples) {
    // A quarter of the rate, 45 degrees off: every sample at 0.707, the wave itself at 1.
    const auto m = Measure(Sine(kRate / 4.0, 1, 1, kPi / 4));
    EXPECT_NEAR(m.truePeakDb, 0, 0.3);
    EXPECT_EQ(m.fullScaleSamples, 0) << "no sample is at full scale";
    EXPECT_EQ(Measure(Sine(100, 1, 1, kPi / 2)).fullScaleSamples, 2 * 2 * 100) << "each crest, both channels";
}

TEST(LoudnessMeterTest, DcIsTheWorstHalfSecondsOffset) {
    std::vector<float> s = Sine(1000, 0.5, 2);
    for (std::size_t i = kRate * 2; i < kRate * 3; ++i) s[i] += 0.01f;  // the third half-second
    EXPECT_NEAR(Measure(s).worstDc, 0.01, 1e-4);
    EXPECT_NEAR(Measure(Sine(1000, 0.5, 2)).worstDc, 0, 1e-4);
}

}  // namespace
