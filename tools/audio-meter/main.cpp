// SPDX-License-Identifier: MIT
// Reads a 16-bit WAV file (such as a game's mix written by voltrix --audio-out) and prints how
// it measures: samples at full scale, true peak, integrated loudness and the worst DC offset.
//   voltrix-audio-meter FILE.wav
// With --spans it reads spans of the file from its input instead, one "FROM TO" (seconds) a
// line, and prints each span's loudness (LUFS; -70 for a silent one), one a line: the level
// of a sound at the moments it plays.
//   voltrix-audio-meter FILE.wav --spans
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/LoudnessMeter.h"
#include "engine/audio/WavFile.h"

namespace {

int PrintSpans(const std::vector<float>& samples, int channels, int rate) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    double from = 0, to = 0;
    while (std::cin >> from >> to) {
        const auto at = [&](double seconds) {
            return std::min(frames, static_cast<std::size_t>(std::max(0.0, seconds) * rate));
        };
        const std::size_t a = at(from), b = std::max(a, at(to));
        const auto m =
            engine::MeasureLoudness(samples.data() + a * static_cast<std::size_t>(channels), b - a, channels, rate);
        std::printf("%.2f\n", m.integratedLufs);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool spans = argc == 3 && std::string(argv[2]) == "--spans";
    if (argc != 2 && !spans) {
        std::fprintf(stderr, "usage: voltrix-audio-meter FILE.wav [--spans]\n");
        return 2;
    }
    std::string problem;
    const auto wav = engine::ReadWav(argv[1], problem);
    if (!wav) {
        std::fprintf(stderr, "voltrix-audio-meter: %s: %s\n", argv[1], problem.c_str());
        return 1;
    }
    std::vector<float> samples(wav->samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(wav->samples[i]) / 32768.0f;
    if (spans) return PrintSpans(samples, wav->channels, wav->rate);
    const std::size_t frames = samples.size() / static_cast<std::size_t>(wav->channels);
    const auto m = engine::MeasureLoudness(samples.data(), frames, wav->channels, wav->rate);
    std::printf("length               %.1f s (%d channels at %d Hz)\n", static_cast<double>(frames) / wav->rate,
                wav->channels, wav->rate);
    std::printf("full-scale samples   %ld\n", m.fullScaleSamples);
    std::printf("true peak            %+.2f dBTP\n", m.truePeakDb);
    std::printf("integrated loudness  %.2f LUFS\n", m.integratedLufs);
    std::printf("worst |DC|           %.4f (half-second windows)\n", m.worstDc);
    return 0;
}
