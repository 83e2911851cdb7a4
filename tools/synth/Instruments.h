// SPDX-License-Identifier: MIT
#pragma once
// The instruments of the two music tracks: each plays one note (or hit) into a stereo pair of
// tracks at a sample position, panned from -1 (left) to 1 (right).
#include <cstdint>

#include "Dsp.h"

namespace synth {

struct Stereo {
    Track left, right;
    Stereo(float seconds, bool loops) : left(seconds, loops), right(seconds, loops) {}
    void Add(std::int64_t index, float value, float pan) {
        left.Add(index, value * std::sqrt(0.5f * (1 - pan)));
        right.Add(index, value * std::sqrt(0.5f * (1 + pan)));
    }
};

void Kick(Stereo& out, std::int64_t at, float gain);
void Snare(Stereo& out, std::int64_t at, float gain, std::uint32_t seed);
void Clap(Stereo& out, std::int64_t at, float gain, std::uint32_t seed);
void Hat(Stereo& out, std::int64_t at, float gain, float decay, float pan, std::uint32_t seed);
void Bass(Stereo& out, std::int64_t at, float seconds, float note, float gain, float brightness);
void Pad(Stereo& out, std::int64_t at, float seconds, float note, float gain, float pan);
void Pluck(Stereo& out, std::int64_t at, float note, float gain, float pan);
void Lead(Stereo& out, std::int64_t at, float seconds, float note, float gain, float pan);

}  // namespace synth
