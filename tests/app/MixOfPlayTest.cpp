// SPDX-License-Identifier: MIT
// A minute of invincible autopilot play, its mix written by --audio-out: it never clips, its
// true peak stays under -1 dBFS, it plays at about -16 LUFS and no half-second of it is off
// centre.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/LoudnessMeter.h"
#include "engine/audio/WavFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(MixOfPlayTest, AMinuteOfPlayNeverClipsAndSitsAtMinusSixteenLufs) {
    const TempFolder dir{"voltrix-mix"};
    const fs::path wav = dir / "mix.wav";
    const std::string command = std::string(VOLTRIX_EXECUTABLE) +
                                " --headless --autopilot --invincible --seed 3 --offline --frames 3600 --data-dir " +
                                (dir / "data").string() + " --audio-out " + wav.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::string problem;
    const auto mix = engine::ReadWav(wav, problem);
    ASSERT_TRUE(mix) << problem;
    ASSERT_EQ(mix->channels, 2);
    const std::size_t frames = mix->samples.size() / 2;
    EXPECT_NEAR(static_cast<double>(frames) / mix->rate, 60, 0.05) << "as long as the frames played";

    std::vector<float> samples(mix->samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(mix->samples[i]) / 32768.0f;
    const auto m = engine::MeasureLoudness(samples.data(), frames, 2, mix->rate);
    EXPECT_EQ(m.fullScaleSamples, 0);
    EXPECT_LE(m.truePeakDb, -1.0);
    EXPECT_NEAR(m.integratedLufs, -16, 1.0);
    EXPECT_LT(m.worstDc, 0.002);
}

}  // namespace
