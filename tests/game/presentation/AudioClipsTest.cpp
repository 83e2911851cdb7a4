// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ResourceLookup.h"
#include "engine/ResourceFolder.h"
#include "engine/audio/LoudnessMeter.h"
#include "scenes/AudioClips.h"

namespace {

// The synthesiser's files and the lengths the scenes count on agree: a one-shot's recorded
// playing time is its real one.
TEST(AudioClipsTest, EveryClipIsAPlayableFileOfItsDeclaredLength) {
    engine::ResourceFolder::SetRoots(voltrix::BuildTreeResourceRoots());
    for (const engine::AudioClip* clip : clips::kAll) {
        const auto file = engine::ResourceFolder::Find(clip->path);
        ASSERT_FALSE(file.empty()) << clip->path;
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0) << file;
        EXPECT_NEAR(ov_time_total(&vf, -1), clip->length, 0.002) << clip->path;
        EXPECT_EQ(ov_info(&vf, -1)->rate, 44100) << clip->path;
        ov_clear(&vf);
    }
}

// Every clip as the device decodes it, channels interleaved.
struct Decoded {
    int channels = 0;
    std::vector<float> samples;
};
Decoded Decode(const std::string& file) {
    Decoded out;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return out;
    out.channels = ov_info(&vf, -1)->channels;
    float** pcm = nullptr;
    int section = 0;
    for (long got; (got = ov_read_float(&vf, &pcm, 4096, &section)) > 0;)
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    ov_clear(&vf);
    return out;
}

// Mastered by loudness, centred on zero, and never starting or stopping on a step: a one-shot
// starts and ends at silence, a loop's end runs on into its start.
TEST(AudioClipsTest, EveryClipIsAtItsStatedLoudnessWithoutDcOrAStepAtItsEnds) {
    engine::ResourceFolder::SetRoots(voltrix::BuildTreeResourceRoots());
    constexpr float kStep = 0.02f;
    for (const engine::AudioClip* clip : clips::kAll) {
        const Decoded d = Decode(engine::ResourceFolder::Find(clip->path).string());
        ASSERT_GT(d.channels, 0) << clip->path;
        const std::size_t frames = d.samples.size() / d.channels;
        std::vector<float> heard;  // as played: a mono clip on both channels
        for (std::size_t f = 0; f < frames; ++f)
            for (int c = 0; c < 2; ++c) heard.push_back(d.samples[f * d.channels + std::min(c, d.channels - 1)]);
        EXPECT_NEAR(engine::IntegratedLoudness(heard.data(), frames, 2, 44100), clip->lufs, 0.5) << clip->path;
        const bool loops = clip->path.find("Music") != std::string::npos || clip == &clips::kJetpackLong ||
                           clip == &clips::kShieldGlow || clip == &clips::kEletrifyingPulse;
        for (int c = 0; c < d.channels; ++c) {
            double sum = 0;
            for (std::size_t f = 0; f < frames; ++f) sum += d.samples[f * d.channels + c];
            EXPECT_LT(std::abs(sum / static_cast<double>(frames)), 0.002) << clip->path << " DC";
            const float first = d.samples[c], last = d.samples[(frames - 1) * d.channels + c];
            if (loops) {
                EXPECT_LT(std::abs(last - first), kStep) << clip->path << " where it joins";
            } else {
                EXPECT_LT(std::abs(first), kStep) << clip->path << " start";
                EXPECT_LT(std::abs(last), kStep) << clip->path << " end";
            }
        }
    }
}

}  // namespace
