// SPDX-License-Identifier: MIT
#pragma once
// The mixer every sound goes through: two groups (music and effects) whose levels are exposed
// as named parameters in decibels, and named snapshots of the whole mix (its level and how
// bright it sounds) to move between. It outlives scene loads; the sources find it in their
// scene's context. Without a mixer there sources only record their state. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class AudioMixer {
public:
    struct Snapshot {
        std::string name;
        float gainDb = 0;
        float lowpassHz = 0;  // 0: no filtering
    };

    explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Exposes the level of `group` as parameter `name`, starting at `startDb`.
    void ExposeVolume(const std::string& name, AudioGroup group, float startDb);
    // False for a name that is not exposed (nothing changes) or a value that is not a number.
    bool SetFloat(const std::string& name, float dB);
    bool GetFloat(const std::string& name, float& dB) const;

    void AddSnapshot(const Snapshot& snapshot);
    // Moves the whole mix to the named snapshot over `seconds`; false (and nothing changes) for
    // an unknown name.
    bool TransitionTo(const std::string& snapshot, float seconds);
    const std::string& CurrentSnapshot() const { return current_; }

    // Voices for the sources. `onStart` hears of every start (the source's name, the clip and
    // its group). The same one-shot started again in the same frame (a wave's cannons lighting
    // up together) is not a second voice: the first plays a fixed step louder instead, however
    // many joined it, and its voice is the one returned.
    AudioVoice Start(const std::string& sourceName, const std::string& clip, AudioGroup group, float volume, bool loop);
    static constexpr float kRepeatStepDb = 2;
    void SetVolume(AudioVoice voice, float volume, float seconds);
    void Stop(AudioVoice voice);
    void Preload(const std::string& clip) { backend_->Preload(clip); }
    void QueuePreload(const std::string& clip) { backend_->QueuePreload(clip); }
    std::function<void(const std::string& source, const std::string& clip, AudioGroup group)> onStart;

    // Once per frame: what starts after it is in the next frame.
    void Update(double realSeconds);
    AudioBackend& backend() { return *backend_; }

    static float DecibelsToGain(float dB);

private:
    std::unique_ptr<AudioBackend> backend_;
    struct Parameter {
        AudioGroup group;
        float dB;
    };
    std::unordered_map<std::string, Parameter> parameters_;
    std::vector<Snapshot> snapshots_;
    std::string current_;
    AudioVoice nextVoice_ = 1;
    // This frame's one-shots; their strings keep their room from frame to frame.
    struct Started {
        std::string clip;
        AudioVoice voice = 0;
        float volume = 0;
        bool repeated = false;
    };
    std::array<Started, 32> frameStarts_;
    size_t frameStartCount_ = 0;
};

}  // namespace engine
