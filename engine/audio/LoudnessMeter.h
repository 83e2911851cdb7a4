// SPDX-License-Identifier: MIT
#pragma once
// Measures of a recorded sound as a mastering engineer reads them: how many samples sit at full
// scale, the true peak (between the samples as well as on them), the integrated loudness of
// ITU-R BS.1770 and the worst DC offset of any half-second.
#include <cstddef>

namespace engine {

struct LoudnessMeasures {
    long fullScaleSamples = 0;    // |x| at the largest 16-bit value or beyond
    double truePeakDb = -200;     // dBTP: the peak of the signal 4x oversampled
    double integratedLufs = -70;  // gated; -70 (the gate) for silence
    double worstDc = 0;           // the largest |mean| of one channel over a half-second window
};

// `samples` interleaved, `frames` of `channels` each, at `rate` Hz, full scale at +-1.
LoudnessMeasures MeasureLoudness(const float* samples, std::size_t frames, int channels, int rate);

// Only the integrated loudness (LUFS); a sound shorter than one 400 ms block is measured as a
// single block over its whole length.
double IntegratedLoudness(const float* samples, std::size_t frames, int channels, int rate);

}  // namespace engine
