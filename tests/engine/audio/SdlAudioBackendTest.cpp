// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ResourceLookup.h"
#include "engine/ResourceFolder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "support/DiskAudio.h"

namespace {

// Drives the audio backend frame by frame, has SDL write the sound to disk and judges the
// recording by its loudness in time windows. Since frames are counted, each step of a test falls
// at a known time: 30 frames are half a second. The windows start and end a little away from each
// change, so that a fade or a late buffer does not blur the result. Played closes the backend
// before reading, so it comes after the last step of a test.
constexpr int kRate = engine::SdlAudioBackend::kSampleRate;
constexpr double kFrame = 1.0 / 60;

// The real device backend, stepped, writing through SDL's disk driver; a frame is 1/60 s.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourceFolder::SetRoots(voltrix::BuildTreeResourceRoots());
        backend = engine::SdlAudioBackend::Open(log, true);
        // A fatal failure in SetUp skips the test body, which would otherwise use a null backend.
        ASSERT_TRUE(backend) << log.str();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) backend->Update(kFrame);
    }
    // Leaves `backend` null, so nothing can be started or stepped after it.
    std::vector<float> Played() {
        backend.reset();
        return disk.Mono();
    }

    // Members are destroyed in reverse order: the backend goes first, while the log it reports to
    // and the disk output still exist.
    DiskAudio disk{"voltrix-backend"};
    std::ostringstream log;
    std::unique_ptr<engine::SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, PlaysMusicAndEffectsAtTheirGroupLevelsAndStopsThem) {
    backend->Start(1, "audio/MusicMenu.ogg", engine::AudioGroup::Music, 1, true);
    Frames(30);                                           // 0.0 - 0.5 s: music
    backend->SetGroupGain(engine::AudioGroup::Music, 0);  // the music switch
    Frames(1);
    EXPECT_EQ(backend->GroupGain(engine::AudioGroup::Music), 0) << "in effect on the device";
    Frames(29);  // 0.5 - 1.0 s: nothing heard
    backend->Start(2, "audio/JetpackLong.ogg", engine::AudioGroup::Effects, 1, true);
    Frames(30);  // 1.0 - 1.5 s: the loop
    backend->Stop(2);
    Frames(30);  // 1.5 - 2.0 s: silence again
    const auto out = Played();
    // 120 frames make 2.0 s; a recording up to 0.1 s shorter is accepted.
    ASSERT_GE(out.size(), static_cast<size_t>(1.9 * kRate));
    EXPECT_GT(DiskAudio::Rms(out, 0.05, 0.45, kRate), 0.02f) << "music";
    EXPECT_LT(DiskAudio::Rms(out, 0.55, 0.95, kRate), 1e-4f) << "music at -80 dB";
    EXPECT_GT(DiskAudio::Rms(out, 1.05, 1.45, kRate), 0.02f) << "the effect";
    EXPECT_LT(DiskAudio::Rms(out, 1.55, 1.95, kRate), 1e-4f) << "stopped";
    EXPECT_EQ(log.str(), "");
}

TEST_F(SdlAudioBackendTest, AFourthVoiceOfOneClipStopsTheOldest) {
    const std::string clip = "audio/JetpackLong.ogg";
    auto start = [&](engine::AudioVoice voice) {
        backend->Start(voice, clip, engine::AudioGroup::Effects, 1, true);
        // A frame after each start gives the voices different ages, so that there is an oldest
        // one.
        Frames(1);
    };
    start(1);
    start(2);
    start(3);
    Frames(10);
    backend->Stop(2);
    backend->Stop(3);
    Frames(20);  // to 0.55 s: the first of three still plays
    start(4);
    start(5);
    start(6);  // the fourth at once: the first fades out
    Frames(5);
    backend->Stop(4);
    backend->Stop(5);
    backend->Stop(6);
    Frames(30);  // to 1.17 s
    const auto out = Played();
    // Voices 2 and 3 were stopped at about 0.22 s, so what sounds in this window is voice 1, which
    // the two later starts did not push out.
    EXPECT_GT(DiskAudio::Rms(out, 0.3, 0.5, kRate), 0.02f) << "three voices of one clip all play";
    // The test stops 4, 5 and 6 but never voice 1, a loop, so silence here means that the backend
    // stopped it by itself.
    EXPECT_LT(DiskAudio::Rms(out, 0.9, 1.1, kRate), 1e-4f) << "the oldest stopped when a fourth began";
}

TEST_F(SdlAudioBackendTest, TheSnapshotFilterMakesTheMixQuieterAndDuller) {
    backend->Start(1, "audio/MusicGameplay.ogg", engine::AudioGroup::Music, 1, true);
    Frames(60);
    backend->SetMasterFilter(0.35f, 700, 0.01f);
    Frames(60);
    const auto out = Played();
    ASSERT_GE(out.size(), static_cast<size_t>(1.9 * kRate)) << log.str();
    // The filter is set after 60 frames, at 1.0 s; the second window opens 0.1 s later, and both
    // are 0.85 s long.
    const float open = DiskAudio::Rms(out, 0.1, 0.95, kRate), muffled = DiskAudio::Rms(out, 1.1, 1.95, kRate);
    EXPECT_LT(muffled, open * 0.5f);
    EXPECT_GT(muffled, 0.002f) << "quieter, not silent";
    // Duller: far less of what changes from one sample to the next.
    auto roughness = [&](double from, double to) {
        double sum = 0;
        for (auto i = static_cast<size_t>(from * kRate); i + 1 < static_cast<size_t>(to * kRate); ++i)
            sum += std::abs(out[i + 1] - out[i]);
        return sum;
    };
    // Turning the volume down shrinks the steps between samples as well, so each sum is divided by
    // the loudness of its own window. What remains compares how bright the two are, whatever their
    // level.
    EXPECT_LT(roughness(1.1, 1.95) / muffled, 0.5 * roughness(0.1, 0.95) / open);
}

TEST_F(SdlAudioBackendTest, AQueuedClipPlaysFromItsStartWhetherOrNotItsDecodingHadFinished) {
    backend->QueuePreload("audio/MenuSelect.ogg");
    backend->QueuePreload("audio/MusicMenu.ogg");
    backend->QueuePreload("audio/NoSuchSound.ogg");
    Frames(1);  // a slice: the music is begun, not finished
    backend->Start(1, "audio/MusicMenu.ogg", engine::AudioGroup::Music, 1, false);
    Frames(180);
    const auto out = Played();
    ASSERT_GE(out.size(), static_cast<size_t>(2.95 * kRate));
    EXPECT_GT(DiskAudio::Rms(out, 0.05, 0.45, kRate), 0.02f);
    // 180 frames are 3 s, so this window lies near the end of the recording and would be silent if
    // Start had taken only the part decoded so far.
    EXPECT_GT(DiskAudio::Rms(out, 2.5, 2.95, kRate), 0.02f) << "all of it, not the samples of the first slice";
    EXPECT_EQ(log.str(), "audio: sound file audio/NoSuchSound.ogg not found; it stays silent\n");
}

TEST_F(SdlAudioBackendTest, AMissingOrCorruptClipStaysSilentWithOneLineNamingIt) {
    const auto corrupt =
        std::filesystem::temp_directory_path() / ("voltrix-corrupt-" + std::to_string(getpid()) + ".ogg");
    std::ofstream(corrupt) << "OggS but not really a sound";
    for (int i = 0; i < 3; ++i) {
        backend->Start(10 + i, "audio/NoSuchSound.ogg", engine::AudioGroup::Effects, 1, false);
        backend->Start(20 + i, corrupt.string(), engine::AudioGroup::Effects, 1, false);
        // Stopping a voice whose clip was never found must do no harm.
        backend->Stop(10 + i);
        Frames(1);
    }
    const std::string said = log.str();
    std::filesystem::remove(corrupt);
    // Six starts of two bad clips give two lines: one for each clip, not one for each start.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("audio/NoSuchSound.ogg"), std::string::npos) << said;
    EXPECT_NE(said.find(corrupt.string()), std::string::npos) << said;
    // Only three frames ran, 0.05 s, so the window spans all that was played.
    EXPECT_LT(DiskAudio::Rms(Played(), 0, 0.05, kRate), 1e-4f);
}

}  // namespace
