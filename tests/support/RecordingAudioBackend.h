// SPDX-License-Identifier: MIT
#pragma once
// A silent backend that remembers what it was asked to play, for tests of what the game plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"

class RecordingAudioBackend : public engine::SilentAudioBackend {
public:
    struct Voice {
        engine::AudioVoice id;
        std::string clip;
        engine::AudioGroup group;
        float volume;
        bool loop;
        bool stopped = false;
    };
    void Start(engine::AudioVoice id, const std::string& clip, engine::AudioGroup group, float volume,
               bool loop) override {
        voices.push_back({id, clip, group, volume, loop});
    }
    void SetVolume(engine::AudioVoice id, float volume, float) override {
        for (auto& v : voices)
            if (v.id == id) v.volume = volume;
    }
    void Stop(engine::AudioVoice id) override {
        for (auto& v : voices)
            if (v.id == id) v.stopped = true;
    }
    void SetMasterFilter(float gain, float lowpassHz, float seconds) override {
        SilentAudioBackend::SetMasterFilter(gain, lowpassHz, seconds);
        filterSeconds = seconds;
    }
    // The clips that are playing, by the backend's account (stopped voices left out).
    std::vector<std::string> Playing() const {
        std::vector<std::string> out;
        for (auto& v : voices)
            if (!v.stopped) out.push_back(v.clip);
        return out;
    }

    std::vector<Voice> voices;
    float filterSeconds = -1;
};

// A mixer over a recording backend, attached to a context (kept until the context's scenes go).
struct RecordingMixer {
    explicit RecordingMixer(engine::Context& context) {
        auto owned = std::make_unique<RecordingAudioBackend>();
        backend = owned.get();
        mixer = std::make_unique<engine::AudioMixer>(std::move(owned));
        context.Attach(*mixer);
    }
    RecordingAudioBackend* backend = nullptr;
    std::unique_ptr<engine::AudioMixer> mixer;
};
