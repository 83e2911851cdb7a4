#pragma once
// The mixer every sound goes through: two groups (music and effects) whose levels are exposed
// as named parameters in decibels, and named snapshots of the whole mix (its level and how
// bright it sounds) to move between. It outlives scene loads; the sources find it in their
// scene's context. Without a mixer there sources only record their state. Main thread only.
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
    // its group).
    AudioVoice Start(const std::string& sourceName, const std::string& clip, AudioGroup group, float volume,
                     bool loop);
    void Stop(AudioVoice voice);
    void Preload(const std::string& clip) { backend_->Preload(clip); }
    std::function<void(const std::string& source, const std::string& clip, AudioGroup group)> onStart;

    void Update(double realSeconds) { backend_->Update(realSeconds); }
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
};

}  // namespace engine
