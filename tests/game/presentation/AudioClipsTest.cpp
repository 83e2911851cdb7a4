#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include "app/ResourceLookup.h"
#include "engine/ResourceFolder.h"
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

}  // namespace
