#pragma once
// The sound device, through SDL_mixer: music on a channel of its own, one-shots and loops mixed
// on other channels, group levels as channel volumes, and the whole mix's level and low-pass
// filter applied to the final output. The main thread only queues what is asked; the audio
// thread carries it out between two buffers, so no call here waits for the device.
//
// In step mode (for runs that are not in real time, such as a headless run writing through
// SDL's disk driver) the device renders exactly as much sound as the frames passed to Update
// last, so what is heard lines up with the game's own clock.
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 512;

    // nullptr, with one line in `log`, when no device can be opened. Only one is open at a time.
    // `log` must outlive the backend.
    static std::unique_ptr<SdlAudioBackend> Open(std::ostream& log, bool stepped);
    ~SdlAudioBackend() override;

    // Loads a clip ahead of its first start (decoding a long one takes a while).
    void Preload(const std::string& clipPath) override;
    void Start(AudioVoice voice, const std::string& clipPath, AudioGroup group, float volume, bool loop) override;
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
