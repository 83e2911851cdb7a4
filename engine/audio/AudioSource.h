#pragma once
// A sound source on a scene object: a clip, whether it loops, and whether it is playing.
// There is no audio device in a headless run, so the source keeps the state a device would
// show (playing or not, how often it was started); a backend that makes sound reads it.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;        // the sound's path; empty plays silence but still counts as playing
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    // Seconds; a one-shot plays this long in real time (sound does not slow with the time
    // scale). 0 when unknown: a one-shot then ends with the frame after it started.
    float clipLength = 0;

    // Restarts the clip from its beginning, even when it is already playing.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Times Play has been called since creation.
    int playCount() const { return playCount_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float remaining_ = 0;
    std::uint64_t startFrame_ = 0;
};

}  // namespace engine
