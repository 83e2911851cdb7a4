// SPDX-License-Identifier: MIT
#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kHighPassHz = 40;
constexpr float kReleaseSeconds = 0.08f;
}  // namespace

MasterBus::MasterBus(int rate, float inputGain)
    : rate_(rate),
      inputGain_(inputGain),
      releaseCoefficient_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))),
      highPass_{HighPass(kHighPassHz, rate), HighPass(kHighPassHz, rate)} {
    need_.fill(1);
    smoothed_.fill(1);
}

void MasterBus::MoveGain(float gain, float seconds) {
    rampFrames_ = std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(rate_))));
    gainStep_ = (gain - gain_) / static_cast<float>(rampFrames_);
}

// The gain for the frame leaving now: the least any frame of the look-ahead needs, released
// slowly, then averaged over the look-ahead so it reaches each peak's gain as the peak leaves
// without a step.
float MasterBus::LimiterGain(float need) {
    need_[at_] = need;
    const float least = *std::min_element(need_.begin(), need_.end());
    envelope_ = least < envelope_ ? least : envelope_ + (least - envelope_) * releaseCoefficient_;
    smoothedSum_ += envelope_ - smoothed_[at_];
    smoothed_[at_] = envelope_;
    return static_cast<float>(smoothedSum_ / kLookahead);
}

void MasterBus::Process(std::int16_t* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        if (rampFrames_ > 0) {
            gain_ += gainStep_;
            --rampFrames_;
        }
        std::int16_t* frame = samples + 2 * static_cast<std::ptrdiff_t>(f);
        std::array<float, 2> in{};
        float peak = 0;
        for (int c = 0; c < 2; ++c) {
            in[c] = highPass_[c](static_cast<float>(frame[c]) / 32768.0f / inputGain_ * gain_);
            peak = std::max(peak, std::abs(in[c]));
        }
        // The frame that came in kLookahead - 1 frames ago leaves now, as this one comes in.
        const int out = (at_ + 1) % kLookahead;
        const float g = LimiterGain(peak > kCeiling ? kCeiling / peak : 1.0f);
        for (int c = 0; c < 2; ++c) {
            const float y = delay_[out][c] * g;
            frame[c] = static_cast<std::int16_t>(std::lround(std::clamp(y * 32768.0f, -32767.0f, 32767.0f)));
        }
        delay_[at_] = in;
        at_ = out;
    }
}

}  // namespace engine
