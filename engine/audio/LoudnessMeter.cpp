// SPDX-License-Identifier: MIT
#include "engine/audio/LoudnessMeter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Measures a finished recording held in memory. For loudness, the samples pass through the
// K-weighting filters, become mean powers of overlapping blocks, and are averaged twice by
// MeanAbove, the second time with a gate derived from the first result. The true peak takes a
// separate path over the unfiltered samples, interpolating between them. MeasureLoudness joins
// both with a count of full-scale samples and a search for DC offset; nothing is kept between
// calls.
constexpr double kPi = 3.14159265358979323846;
// Serves both as the absolute gate for blocks and as the lowest loudness reported.
constexpr double kGateLufs = -70;

// A second-order filter whose z1 and z2 carry the past from one sample to the next: samples must
// come in order, and each channel needs its own instance.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting filter, for any rate (from the analogue prototype).
std::array<Biquad, 2> KWeighting(int rate) {
    const double fs = rate;
    double k = std::tan(kPi * 1681.974450955533 / fs);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / fs);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    // The feed-forward terms add up to 0 (1 - 2 + 1), so a constant input dies away.
    Biquad highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return {shelf, highpass};
}

// A power of 1 gives -0.691 and 0.1 gives -10.691. Zero has no logarithm, so it gets -200, far
// below the gate.
double BlockLufs(double meanSquareSum) { return meanSquareSum > 0 ? -0.691 + 10 * std::log10(meanSquareSum) : -200; }

// Mean squares of the K-weighted signal (summed over the channels) per 400 ms block, blocks
// starting every 100 ms.
std::vector<double> BlockPowers(const float* samples, std::size_t frames, int channels, int rate) {
    std::vector<double> weighted(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // Made anew for each channel, so that one channel's filter state does not leak into the
        // next.
        auto filter = KWeighting(rate);
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = filter[1](filter[0](samples[f * channels + c]));
            weighted[f] += y * y;
        }
    }
    // At 48000 Hz a block is 19200 frames and the step 4800, so neighbouring blocks share three
    // quarters of their frames.
    const auto block = static_cast<std::size_t>(0.4 * rate), step = static_cast<std::size_t>(0.1 * rate);
    std::vector<double> powers;
    if (frames == 0) return powers;
    if (frames < block) {
        double sum = 0;
        for (double v : weighted) sum += v;
        powers.push_back(sum / static_cast<double>(frames));
        return powers;
    }
    // Running sums make each block one subtraction, however long it is: powers 1, 2, 3 give 0, 1,
    // 3, 6, and the last two add up to 6 - 1 = 5.
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t f = 0; f < frames; ++f) prefix[f + 1] = prefix[f] + weighted[f];
    for (std::size_t at = 0; at + block <= frames; at += step)
        powers.push_back((prefix[at + block] - prefix[at]) / static_cast<double>(block));
    return powers;
}

// Averages the powers themselves, not their decibels, and returns 0 when no block passes the gate.
double MeanAbove(const std::vector<double>& powers, double gateLufs) {
    double sum = 0;
    std::size_t n = 0;
    for (double p : powers)
        if (BlockLufs(p) > gateLufs) {
            sum += p;
            ++n;
        }
    return n ? sum / static_cast<double>(n) : 0;
}

// 4x oversampling by a windowed sinc of 12 taps a phase: the peaks between the samples.
double TruePeak(const float* samples, std::size_t frames, int channels) {
    constexpr int kPhases = 4, kTaps = 12;
    std::array<std::array<double, kTaps>, kPhases> h{};
    double widestGain = 0;
    for (int p = 0; p < kPhases; ++p) {
        double sum = 0, abs = 0;
        for (int t = 0; t < kTaps; ++t) {
            // Distance from the wanted point, p quarters of a sample past the current one, to tap
            // t. In phase 0 it is 0 at t = 5, so that phase gives back the sample itself.
            const double x = (t - kTaps / 2 + 1) - static_cast<double>(p) / kPhases;  // in input samples
            const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
            const double window = 0.5 + 0.5 * std::cos(kPi * x / (kTaps / 2 + 1));
            h[p][t] = sinc * window;
            sum += h[p][t];
        }
        // Each phase's taps are made to add up to 1, so a constant signal keeps its level.
        for (double& v : h[p]) v /= sum;
        for (double v : h[p]) abs += std::abs(v);
        // No interpolated value can exceed the largest sample under the taps times this sum. The
        // peak search uses that bound to skip quiet stretches.
        widestGain = std::max(widestGain, abs);
    }
    double peak = 0;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](std::ptrdiff_t f) {
            // Beyond either end the sound counts as silence, so the taps may reach past the first
            // and last frames.
            return f < 0 || f >= static_cast<std::ptrdiff_t>(frames) ? 0.0
                                                                     : static_cast<double>(samples[f * channels + c]);
        };
        for (std::size_t f = 0; f < frames; ++f) {
            const auto base = static_cast<std::ptrdiff_t>(f) - kTaps / 2 + 1;
            double local = 0;
            for (int t = 0; t < kTaps; ++t) local = std::max(local, std::abs(at(base + t)));
            if (local * widestGain <= peak) continue;  // nothing here can beat the peak so far
            for (int p = 0; p < kPhases; ++p) {
                double y = 0;
                for (int t = 0; t < kTaps; ++t) y += h[p][t] * at(base + t);
                peak = std::max(peak, std::abs(y));
            }
        }
    }
    return peak;
}

}  // namespace

double IntegratedLoudness(const float* samples, std::size_t frames, int channels, int rate) {
    const std::vector<double> powers = BlockPowers(samples, frames, channels, rate);
    const double absolute = MeanAbove(powers, kGateLufs);
    if (absolute <= 0) return kGateLufs;
    // The second gate lies 10 below the loudness of what passed the first: a mean power of 0.01 is
    // -20.691, so quieter blocks than -30.691 drop out.
    const double gated = MeanAbove(powers, BlockLufs(absolute) - 10);
    return std::max(kGateLufs, BlockLufs(gated));
}

LoudnessMeasures MeasureLoudness(const float* samples, std::size_t frames, int channels, int rate) {
    LoudnessMeasures m;
    constexpr float kFullScale = 32767.0f / 32768.0f;
    for (std::size_t i = 0; i < frames * channels; ++i)
        if (std::abs(samples[i]) >= kFullScale) ++m.fullScaleSamples;
    const double peak = TruePeak(samples, frames, channels);
    m.truePeakDb = peak > 0 ? 20 * std::log10(peak) : -200;
    m.integratedLufs = IntegratedLoudness(samples, frames, channels, rate);
    const auto window = static_cast<std::size_t>(rate / 2);
    for (std::size_t at = 0; at < frames; at += window) {
        const std::size_t n = std::min(window, frames - at);
        // At 44100 Hz a window is 22050 frames: of 30000 frames the last 7950 are left out, while
        // a sound shorter than one window is measured whole.
        if (n < window && at > 0) break;  // a last scrap of a window says little
        for (int c = 0; c < channels; ++c) {
            double sum = 0;
            for (std::size_t f = at; f < at + n; ++f) sum += samples[f * channels + c];
            // Swings around zero largely cancel in the mean, leaving the offset; channels are kept
            // apart so that opposite offsets cannot hide each other.
            m.worstDc = std::max(m.worstDc, std::abs(sum / static_cast<double>(n)));
        }
    }
    return m;
}

}  // namespace engine
