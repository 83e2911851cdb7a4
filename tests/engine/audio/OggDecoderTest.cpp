// SPDX-License-Identifier: MIT
#include "engine/audio/OggDecoder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/ResourceLookup.h"
#include "engine/ResourceFolder.h"
#include "engine/audio/SdlAudioBackend.h"

namespace {

// Decodes sound files from the build tree's resources and checks the samples and the reported
// problem. The same file is decoded in one go and in slices, which must agree sample for sample. A
// file that cannot be used also counts as done, so callers have to look at problem() and not at
// the returned value.
constexpr int kRate = engine::SdlAudioBackend::kSampleRate;

std::string Sound(const char* path) {
    engine::ResourceFolder::SetRoots(voltrix::BuildTreeResourceRoots());
    return engine::ResourceFolder::Find(path).string();
}

TEST(OggDecoderTest, DecodedInSlicesTheSamplesAreThoseOfOneGo) {
    const std::string file = Sound("audio/MusicMenu.ogg");
    engine::OggDecoder whole(file, kRate), sliced(file, kRate);
    ASSERT_TRUE(whole.DecodeAll());
    // Starts at 1 because the last call, the one that returns true, never reaches the increment.
    int slices = 1;
    // A time already passed: one block a call.
    while (!sliced.DecodeUntil(std::chrono::steady_clock::time_point{})) ++slices;
    EXPECT_GT(slices, 100);
    EXPECT_EQ(sliced.problem(), "");
    EXPECT_EQ(sliced.samples(), whole.samples());
    // Samples are interleaved, so the size is divided by 2 channels and then by the rate to get
    // seconds.
    EXPECT_NEAR(static_cast<double>(whole.samples().size()) / 2 / kRate, 64.0, 0.05) << "stereo, the loop's length";
}

TEST(OggDecoderTest, AFileItCannotUseIsSaidAndGivesNoSamples) {
    const std::string file = Sound("audio/MenuSelect.ogg");
    struct Case {
        std::string file;
        int rate;
        const char* problem;
    };
    for (const Case& c :
         {Case{"/nonexistent/voltrix.ogg", kRate, "not an Ogg Vorbis file"}, Case{file, 22050, "needs 22050 Hz"}}) {
        engine::OggDecoder decoder(c.file, c.rate);
        EXPECT_TRUE(decoder.DecodeAll()) << c.file;
        EXPECT_EQ(decoder.problem(), c.problem) << c.file;
        EXPECT_TRUE(decoder.samples().empty()) << c.file;
    }
}

}  // namespace
