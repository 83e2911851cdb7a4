// SPDX-License-Identifier: MIT
#pragma once
// The sound device, through SDL_mixer: music on a channel of its own, one-shots and loops mixed
// on other channels, each voice's level (its volume times its group's) moved smoothly on its
// own samples, a few voices of one clip at most, the snapshot's low-pass on the music, and the
// whole mix's level and limiter on the final output (MasterBus). The main thread only queues what is asked; the audio
// thread carries it out between two buffers, so no call here waits for the device.
//
// In step mode (for runs that are not in real time, such as a headless run writing through
// SDL's disk driver) the device renders exactly as much sound as the frames passed to Update
// last, so what is heard lines up with the game's own clock.
//
// The backend can also keep what it plays: every buffer of the final mix, as the device gets it,
// goes to a WAV file.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 512;

    // nullptr, with one line in `log`, when no device can be opened. Only one is open at a time.
    // `log` must outlive the backend. With `recording` set, the mix is also written there (a
    // file that cannot be written is said in `log` and the sound plays on).
    static std::unique_ptr<SdlAudioBackend> Open(std::ostream& log, bool stepped,
                                                 const std::filesystem::path& recording = {});
    ~SdlAudioBackend() override;

    // Loads a clip ahead of its first start (decoding a long one takes a while).
    void Preload(const std::string& clipPath) override;
    // Decoded a few milliseconds of each Update, in the order queued.
    void QueuePreload(const std::string& clipPath) override;
    void Start(AudioVoice voice, const std::string& clipPath, AudioGroup group, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume, float seconds) override;
    void Stop(AudioVoice voice) override;
    void SetGroupGain(AudioGroup group, float gain) override;
    // The level the audio thread has put into effect.
    float GroupGain(AudioGroup group) const override;
    void SetMasterFilter(float gain, float lowpassHz, float seconds) override;
    void Update(double realSeconds) override;

    // The frames the last closed device rendered through the backend, from the first buffer it
    // mixed to the last. SDL starts a device before the backend takes it over, so a recording of
    // the output (SDL's disk driver) may begin with a little silence more than this; it is that
    // silence's length that a recording drops to line up with the frames.
    static std::int64_t RenderedFramesOfLastDevice();

    struct Impl;

private:
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
