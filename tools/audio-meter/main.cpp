// SPDX-License-Identifier: MIT
// Reads a 16-bit WAV file (such as a game's mix written by voltrix --audio-out) and prints how
// it measures: samples at full scale, true peak, integrated loudness and the worst DC offset.
//   voltrix-audio-meter FILE.wav
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/LoudnessMeter.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: voltrix-audio-meter FILE.wav\n");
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
