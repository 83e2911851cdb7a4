// SPDX-License-Identifier: MIT
#pragma once
// The synthesiser's building blocks: a seeded noise source, oscillators, envelopes, filters and
// a buffer that can wrap around (so a loop's tails ring on into its beginning and it joins
// without a seam). Everything is deterministic: the same program writes the same samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// xorshift: the same sequence for the same seed on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;
    }

private:
    std::uint32_t state_;
};

inline float Sine(float phase) { return std::sin(kTwoPi * phase); }
inline float Saw(float phase) { return 2 * (phase - std::floor(phase)) - 1; }
inline float Square(float phase, float duty = 0.5f) { return phase - std::floor(phase) < duty ? 1.0f : -1.0f; }
inline float Triangle(float phase) { return 4 * std::abs(phase - std::floor(phase + 0.5f)) - 1; }

inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12); }

// Attack, hold at the peak, exponential decay; t in seconds.
inline float Envelope(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / std::max(decay, 1e-4f));
}

// One-pole low-pass with a corner that may change every sample.
struct OnePole {
    float y = 0;
    float operator()(float x, float hz) {
        const float a = 1 - std::exp(-kTwoPi * std::clamp(hz, 1.0f, kRate * 0.45f) / kRate);
        y += a * (x - y);
        return y;
    }
};

// State-variable filter: low-pass, band-pass and high-pass at once. It runs twice per sample
// and keeps its corner below a fifth of the rate, where this form stays stable.
struct Svf {
    float low = 0, band = 0;
    struct Out {
        float low, band, high;
    };
    Out operator()(float x, float hz, float q = 0.7f) {
        const float f = 2 * std::sin(kPi * std::clamp(hz, 10.0f, kRate * 0.18f) / (2.0f * kRate));
        const float damp = 1 / std::max(q, 0.7f);
        float high = 0;
        for (int i = 0; i < 2; ++i) {
            low += f * band;
            high = x - low - damp * band;
            band += f * high;
        }
        return {low, band, high};
    }
};

// Samples of one channel, written by adding; indices past the end wrap when `wrap` is set.
struct Track {
    std::vector<float> samples;
    bool wrap = false;

    Track(float seconds, bool loops) : samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wrap(loops) {}
    size_t Size() const { return samples.size(); }
    void Add(std::int64_t index, float value) {
        const auto n = static_cast<std::int64_t>(samples.size());
        if (wrap) index = ((index % n) + n) % n;
        if (index >= 0 && index < n) samples[static_cast<size_t>(index)] += value;
    }
};

// A short fade at both ends of a one-shot, so it never starts or stops with a click.
inline void FadeEnds(std::vector<float>& s, float seconds = 0.005f) {
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// Scales to a peak of `peak`.
inline void Normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : s) v *= peak / m;
}

// A feedback echo run over a looping track twice, so the echoes of its end fall on its start.
inline void LoopEcho(std::vector<float>& s, float seconds, float feedback, float mix) {
    const size_t d = static_cast<size_t>(seconds * kRate);
    if (d == 0 || d >= s.size()) return;
    std::vector<float> wet(s.size(), 0.0f);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < s.size(); ++i) {
            const size_t j = (i + s.size() - d) % s.size();
            wet[i] = (s[j] + wet[j]) * feedback;
        }
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * mix;
}

}  // namespace synth
