// SPDX-License-Identifier: MIT
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "engine/ResourceFolder.h"
#include "engine/audio/MasterBus.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavFile.h"

namespace engine {

namespace {

constexpr int kChannels = 32;  // channel 0 is the music's
constexpr int kMusicChannel = 0;
// A stepped device that has not rendered its buffer by then is taken for dead. Generous, since a
// machine running many tests at once can keep the audio thread waiting for seconds.
constexpr auto kStepWaitLimit = std::chrono::seconds(20);
// Every voice plays this far under its level, so that many at once add up without clipping; the
// master bus brings the sum back up before its limiter.
constexpr float kHeadroom = 0.25f;
// At most this many voices of one clip at once: a start beyond them fades the oldest out.
constexpr int kVoicesPerClip = 3;
// A voice starts, stops or changes its level over at least this long: no step, no click. (A
// loop's first sample is where its end joins on, far from silence.)
constexpr float kFadeSeconds = 0.005f;
constexpr float kGroupLevelSeconds = 0.01f;
// How long an Update may decode queued clips: well inside a frame.
constexpr auto kPreloadSlice = std::chrono::milliseconds(3);

struct Command {
    enum class Kind { Start, Stop, Volume, Gain, Master };
    Kind kind;
    AudioVoice voice = 0;
    Mix_Chunk* chunk = nullptr;
    AudioGroup group = AudioGroup::Effects;
    float value = 0;      // Start, Volume: the voice's volume; Gain: the level; Master: the level
    float lowpassHz = 0;  // Master
    float seconds = 0;    // Volume, Master
    bool loop = false;
};

// One-pole low-pass factor for a corner frequency; 1 lets everything through.
float LowpassFactor(float hz, int rate) {
    if (hz <= 0 || rate <= 0) return 1;
    // At 48000 Hz a corner of 1000 Hz gives about 0.12; higher corners come closer to 1.
    return 1 - std::exp(-2 * 3.14159265f * hz / static_cast<float>(rate));
}

// A level that moves in a straight line to where it is sent, one frame at a time.
struct Ramp {
    float value = 0, target = 0, step = 0;
    int frames = 0;
    void MoveTo(float to, float seconds, int rate) {
        target = to;
        frames = std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(rate))));
        step = (to - value) / static_cast<float>(frames);
    }
    float Next() {
        if (frames > 0 && --frames == 0)
            value = target;
        else if (frames > 0)
            value += step;
        return value;
    }
};

// What the audio thread knows of the voice on a channel.
struct ChannelVoice {
    AudioVoice id = 0;
    AudioGroup group = AudioGroup::Effects;
    Mix_Chunk* chunk = nullptr;
    std::uint64_t started = 0;  // the order of the starts, for finding the oldest
    float volume = 0;
    Ramp level;
    bool stopping = false;  // halted once its level reaches 0
};

}  // namespace

struct SdlAudioBackend::Impl {
    std::ostream& log;
    int rate = kSampleRate;

    // Main thread.
    struct Clip {
        // The chunk points into this buffer instead of copying it, so it must not be resized or
        // freed while the chunk can play.
        std::vector<Sint16> pcm;  // interleaved stereo at the device's rate
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<std::string, std::unique_ptr<Clip>> clips;  // null: could not be loaded (said once)
    std::deque<std::string> queued;                                // to decode a slice at a time, first one first
    std::unique_ptr<OggDecoder> decoding;                          // the first queued one's, once begun
    double stepCarry = 0;

    // Shared, under `mutex`.
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Command> pending;
    // Both counts are totals since the device opened; in step mode a further buffer is let through
    // only if it fits within allowedFrames.
    std::int64_t allowedFrames = 0;
    std::int64_t renderedFrames = 0;
    std::int64_t bufferFrames = kBufferFrames;  // as the device asks for them
    bool stepping;
    bool closing = false;
    // Written by the audio thread and read by GroupGain without the mutex, hence atomic.
    std::array<std::atomic<float>, kAudioGroupCount> appliedGain{};

    // Audio thread.
    std::vector<Command> work;
    std::unordered_map<AudioVoice, int> voiceChannel;
    std::array<ChannelVoice, kChannels> channels{};
    std::array<float, kAudioGroupCount> gain{1, 1};
    std::uint64_t starts = 0;
    // The snapshot's low-pass, on the music: the effects stay clear.
    Ramp musicFactor;
    std::array<float, 2> musicFilter{};
    MasterBus master{kSampleRate, kHeadroom};
    WavWriter recording;
    std::filesystem::path recordingPath;

    // SDL_mixer's channel-finished callback carries no user pointer, so it finds the backend here.
    // This also limits the process to one open device.
    static inline Impl* open = nullptr;
    static inline std::int64_t lastDeviceFrames = 0;

    Impl(std::ostream& out, bool step) : log(out), stepping(step) {
        for (auto& g : appliedGain) g = 1;
        musicFactor.value = musicFactor.target = 1;
    }

    void Push(const Command& c) {
        std::lock_guard lock(mutex);
        pending.push_back(c);
    }
    Mix_Chunk* Chunk(const std::string& path);
    // Keeps the clip `decoder` has decoded (or its absence, said in the log).
    Mix_Chunk* Keep(const std::string& path, const std::filesystem::path& file, OggDecoder& decoder);
    void DecodeQueued(std::chrono::steady_clock::time_point until);

    // Audio thread, after SDL_mixer has mixed a buffer.
    void PostMix(Sint16* samples, int frames);
    void Carry(const Command& c);
    void StartVoice(const Command& c);
    void FadeOut(int channel);
    void MakeRoomFor(Mix_Chunk* chunk);
    void Level(int channel, float seconds);
    void ChannelDone(int channel);
    void HaltSilent();
    // Audio thread, on one channel's samples before they are mixed.
    void Shape(int channel, Sint16* samples, int frames);
};

namespace {

void ShapeCallback(int channel, void* stream, int len, void* udata) {
    if (channel >= 0 && channel < kChannels)
        static_cast<SdlAudioBackend::Impl*>(udata)->Shape(channel, static_cast<Sint16*>(stream), len / 4);
}

}  // namespace

Mix_Chunk* SdlAudioBackend::Impl::Chunk(const std::string& path) {
    auto it = clips.find(path);
    if (it != clips.end()) return it->second ? it->second->chunk : nullptr;
    const std::filesystem::path file = ResourceFolder::Find(path);
    if (file.empty()) {
        log << "audio: sound file " << path << " not found; it stays silent\n";
        clips.emplace(path, nullptr);
        return nullptr;
    }
    if (decoding && !queued.empty() && queued.front() == path) {
        std::unique_ptr<OggDecoder> begun = std::move(decoding);
        queued.pop_front();
        begun->DecodeAll();
        return Keep(path, file, *begun);
    }
    OggDecoder decoder(file.string(), rate);
    decoder.DecodeAll();
    return Keep(path, file, decoder);
}

Mix_Chunk* SdlAudioBackend::Impl::Keep(const std::string& path, const std::filesystem::path& file,
                                       OggDecoder& decoder) {
    auto clip = std::make_unique<Clip>();
    clip->pcm = std::move(decoder.samples());
    if (!decoder.problem().empty() ||
        !(clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->pcm.data()),
                                          static_cast<Uint32>(clip->pcm.size() * sizeof(Sint16))))) {
        log << "audio: cannot play " << file.string() << " ("
            << (decoder.problem().empty() ? Mix_GetError() : decoder.problem()) << "); it stays silent\n";
        clip.reset();
    }
    Mix_Chunk* chunk = clip ? clip->chunk : nullptr;
    clips.emplace(path, std::move(clip));
    return chunk;
}

void SdlAudioBackend::Impl::DecodeQueued(std::chrono::steady_clock::time_point until) {
    while (!queued.empty() && std::chrono::steady_clock::now() < until) {
        const std::string& path = queued.front();
        if (clips.count(path)) {
            queued.pop_front();
            continue;
        }
        const std::filesystem::path file = ResourceFolder::Find(path);
        if (file.empty()) {
            Chunk(queued.front());  // says it once
            queued.pop_front();
            continue;
        }
        if (!decoding) decoding = std::make_unique<OggDecoder>(file.string(), rate);
        if (!decoding->DecodeUntil(until)) return;
        Keep(path, file, *decoding);
        decoding.reset();
        queued.pop_front();
    }
}

void SdlAudioBackend::Impl::Shape(int channel, Sint16* samples, int frames) {
    ChannelVoice& v = channels[channel];
    const bool music = channel == kMusicChannel;
    for (int f = 0; f < frames; ++f) {
        const float g = v.level.Next() * kHeadroom;
        const float factor = music ? musicFactor.Next() : 1;
        for (int c = 0; c < 2; ++c) {
            Sint16& s = samples[2 * f + c];
            float x = static_cast<float>(s) * g;
            if (music) x = musicFilter[c] += factor * (x - musicFilter[c]);
            s = static_cast<Sint16>(std::lround(std::clamp(x, -32768.0f, 32767.0f)));
        }
    }
}

void SdlAudioBackend::Impl::Level(int channel, float seconds) {
    ChannelVoice& v = channels[channel];
    if (!v.stopping) v.level.MoveTo(v.volume * gain[static_cast<int>(v.group)], seconds, rate);
}

void SdlAudioBackend::Impl::FadeOut(int channel) {
    channels[channel].stopping = true;
    channels[channel].level.MoveTo(0, kFadeSeconds, rate);
}

void SdlAudioBackend::Impl::MakeRoomFor(Mix_Chunk* chunk) {
    int playing = 0, oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        const ChannelVoice& v = channels[ch];
        if (!v.id || v.chunk != chunk || v.stopping) continue;
        ++playing;
        if (oldest < 0 || v.started < channels[oldest].started) oldest = ch;
    }
    if (playing >= kVoicesPerClip) FadeOut(oldest);
}

void SdlAudioBackend::Impl::StartVoice(const Command& c) {
    const bool music = c.group == AudioGroup::Music;
    if (music)
        Mix_HaltChannel(kMusicChannel);
    else
        MakeRoomFor(c.chunk);
    const int channel = Mix_PlayChannel(music ? kMusicChannel : -1, c.chunk, c.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: the sound is dropped
    ChannelVoice& v = channels[channel];
    v = ChannelVoice{c.voice, c.group, c.chunk, ++starts, c.value, Ramp{}, false};
    Level(channel, kFadeSeconds);
    voiceChannel[c.voice] = channel;
    Mix_Volume(channel, MIX_MAX_VOLUME);  // the level is applied by Shape, without steps
    Mix_RegisterEffect(channel, ShapeCallback, nullptr, this);
}

void SdlAudioBackend::Impl::ChannelDone(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    voiceChannel.erase(channels[channel].id);
    channels[channel].id = 0;
}

void SdlAudioBackend::Impl::HaltSilent() {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels[ch].id && channels[ch].stopping && channels[ch].level.value <= 0) Mix_HaltChannel(ch);
}

void SdlAudioBackend::Impl::Carry(const Command& c) {
    auto channelOf = [&](AudioVoice voice) {
        auto it = voiceChannel.find(voice);
        return it == voiceChannel.end() ? -1 : it->second;
    };
    switch (c.kind) {
        case Command::Kind::Start: StartVoice(c); break;
        case Command::Kind::Stop:
            if (const int ch = channelOf(c.voice); ch >= 0) FadeOut(ch);
            break;
        case Command::Kind::Volume:
            if (const int ch = channelOf(c.voice); ch >= 0) {
                channels[ch].volume = c.value;
                Level(ch, std::max(c.seconds, kFadeSeconds));
            }
            break;
        case Command::Kind::Gain: {
            const int g = static_cast<int>(c.group);
            gain[g] = c.value;
            for (int ch = 0; ch < kChannels; ++ch)
                if (channels[ch].id && channels[ch].group == c.group) Level(ch, kGroupLevelSeconds);
            appliedGain[g] = c.value;
            break;
        }
        case Command::Kind::Master:
            master.MoveGain(c.value, c.seconds);
            musicFactor.MoveTo(LowpassFactor(c.lowpassHz, rate), c.seconds, rate);
            break;
    }
}

void SdlAudioBackend::Impl::PostMix(Sint16* samples, int frames) {
    master.Process(samples, frames);
    {
        std::unique_lock lock(mutex);
        // While the device closes it renders on unpaced, for no frame of the game: the kept mix
        // ends with the game's last frame, however long the closing takes on a busy machine.
        if (!closing) recording.Write(samples, 2 * static_cast<std::size_t>(frames));
        renderedFrames += frames;
        bufferFrames = frames;
        // In step mode the next buffer waits until the game's frames have paid for it.
        if (stepping) {
            wake.notify_all();
            wake.wait(lock, [&] { return closing || !stepping || renderedFrames + frames <= allowedFrames; });
        }
        work.swap(pending);
    }
    HaltSilent();
    for (const Command& c : work) Carry(c);
    work.clear();
}

namespace {

void PostMixCallback(void* udata, Uint8* stream, int len) {
    static_cast<SdlAudioBackend::Impl*>(udata)->PostMix(reinterpret_cast<Sint16*>(stream), len / 4);
}

void ChannelFinishedCallback(int channel) {
    if (SdlAudioBackend::Impl::open) SdlAudioBackend::Impl::open->ChannelDone(channel);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::ostream& log, bool stepped,
                                                       const std::filesystem::path& recording) {
    if (Impl::open) {
        log << "audio: a sound device is already open; the game runs silent\n";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log << "audio: no sound device (" << SDL_GetError() << "); the game runs silent\n";
        return nullptr;
    }
    // Exactly this format: SDL converts for the device, and the clips are decoded to it.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // The audio subsystem stays up: quitting it waits for SDL's device-watching thread
        // (about 0.1 s after a failed ALSA open), and the first frame would wait with it.
        log << "audio: no sound device (" << Mix_GetError() << "); the game runs silent\n";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(log, stepped);
    if (!recording.empty() && !impl->recording.Open(recording, kSampleRate, 2))
        log << "audio: cannot write the mix to " << recording.string() << "\n";
    impl->recordingPath = recording;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    Impl::open = impl.get();
    Mix_ChannelFinished(ChannelFinishedCallback);
    Mix_SetPostMix(PostMixCallback, impl.get());
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

std::int64_t SdlAudioBackend::RenderedFramesOfLastDevice() { return Impl::lastDeviceFrames; }

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->closing = true;
    }
    impl_->wake.notify_all();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();  // the post-mix counts every buffer up to here
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Impl::open = nullptr;
    Impl::lastDeviceFrames = impl_->renderedFrames;
    if (impl_->recording.IsOpen() && !impl_->recording.Close())
        impl_->log << "audio: cannot write the mix to " << impl_->recordingPath.string() << "\n";
    for (auto& [path, clip] : impl_->clips)
        if (clip) Mix_FreeChunk(clip->chunk);  // the samples are the clip's own
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Preload(const std::string& clipPath) { impl_->Chunk(clipPath); }

void SdlAudioBackend::QueuePreload(const std::string& clipPath) {
    if (!impl_->clips.count(clipPath)) impl_->queued.push_back(clipPath);
}

void SdlAudioBackend::Start(AudioVoice voice, const std::string& clipPath, AudioGroup group, float volume, bool loop) {
    Mix_Chunk* chunk = impl_->Chunk(clipPath);
    if (!chunk) return;
    Command c{Command::Kind::Start};
    c.voice = voice;
    c.chunk = chunk;
    c.group = group;
    c.value = volume;
    c.loop = loop;
    impl_->Push(c);
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume, float seconds) {
    Command c{Command::Kind::Volume};
    c.voice = voice;
    c.value = volume;
    c.seconds = seconds;
    impl_->Push(c);
}

void SdlAudioBackend::Stop(AudioVoice voice) {
    Command c{Command::Kind::Stop};
    c.voice = voice;
    impl_->Push(c);
}

void SdlAudioBackend::SetGroupGain(AudioGroup group, float gain) {
    Command c{Command::Kind::Gain};
    c.group = group;
    c.value = gain;
    impl_->Push(c);
}

// The level last carried out by the audio thread, so a value just set may not show yet.
float SdlAudioBackend::GroupGain(AudioGroup group) const { return impl_->appliedGain[static_cast<int>(group)]; }

void SdlAudioBackend::SetMasterFilter(float gain, float lowpassHz, float seconds) {
    Command c{Command::Kind::Master};
    c.value = gain;
    c.lowpassHz = lowpassHz;
    c.seconds = seconds;
    impl_->Push(c);
}

void SdlAudioBackend::Update(double realSeconds) {
    Impl& m = *impl_;
    m.DecodeQueued(std::chrono::steady_clock::now() + kPreloadSlice);
    std::unique_lock lock(m.mutex);
    if (!m.stepping) return;
    m.stepCarry += std::max(0.0, realSeconds) * m.rate;
    const auto frames = static_cast<std::int64_t>(m.stepCarry);
    m.stepCarry -= static_cast<double>(frames);
    m.allowedFrames += frames;
    m.wake.notify_all();
    // Wait until the device has rendered all it may, so the next frame's sounds land after it.
    if (!m.wake.wait_for(lock, kStepWaitLimit, [&] { return m.renderedFrames + m.bufferFrames > m.allowedFrames; })) {
        m.log << "audio: the sound device stopped rendering; sound no longer follows the frames\n";
        m.stepping = false;
        m.wake.notify_all();
    }
}

}  // namespace engine
