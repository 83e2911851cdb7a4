// SPDX-License-Identifier: MIT
#pragma once
// The last stage of a stereo mix: the whole mix's level (moved to smoothly), a high-pass that
// takes out DC and sub-bass rumble, and a
// look-ahead peak limiter, so what leaves never clips and its true peak stays under -1 dBFS. The
// input arrives `inputGain` below its real level (headroom for the sum of many voices) and is
// brought back here, in floating point, before the limiter. Allocates nothing once made.
#include <array>
#include <cstdint>

#include "engine/audio/HighPass.h"

namespace engine {

class MasterBus {
public:
    // The limiter's ceiling on the samples; what lies between them peaks a little higher.
    static constexpr float kCeiling = 0.83f;  // -1.6 dBFS
    static constexpr int kLookahead = 64;     // frames, 1.5 ms at 44.1 kHz: the output's delay

    MasterBus(int rate, float inputGain);

    void MoveGain(float gain, float seconds);
    // Interleaved stereo, in place.
    void Process(std::int16_t* samples, int frames);

private:
    float LimiterGain(float need);

    int rate_;
    float inputGain_;
    float gain_ = 1, gainStep_ = 0;
    int rampFrames_ = 0;
    float releaseCoefficient_;
    // Keeps DC and the rumble below any speaker's reach out of the mix.
    std::array<HighPass, 2> highPass_;

    // The look-ahead: the frames on their way out, and the gains each needs.
    std::array<std::array<float, 2>, kLookahead> delay_{};
    std::array<float, kLookahead> need_{};
    std::array<float, kLookahead> smoothed_{};
    double smoothedSum_ = kLookahead;
    float envelope_ = 1;
    int at_ = 0;
};

}  // namespace engine
