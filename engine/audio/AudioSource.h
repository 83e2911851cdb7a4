// SPDX-License-Identifier: MIT
#pragma once
// A sound source on a scene object: a clip, whether it loops, its volume and the mixer group it
// plays into. It keeps the state a device would show (playing or not, how often it was
// started) whether or not anything is heard, so a run without sound behaves the same; the
// current AudioMixer, if any, makes it heard.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  // the sound's resource path; empty plays silence but still counts as playing
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Effects;
    // Seconds; a one-shot plays this long in real time (sound does not slow with the time
    // scale). 0 when unknown: a one-shot then ends with the frame after it started.
    float clipLength = 0;

    // Restarts the clip from its beginning, even when it is already playing; sounds started
    // with PlayOneShot go on.
    void Play();
    // Plays `otherClip` once on top of whatever the source plays; its own clip is unchanged.
    void PlayOneShot(const std::string& otherClip, float otherLength);
    // Sets `volume` and moves the clip that plays (not its one-shots) there over `seconds`.
    void FadeTo(float newVolume, float seconds);
    // Silences everything the source plays.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Times Play or PlayOneShot has been called since creation.
    int playCount() const { return playCount_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Started(float length);
    void StopVoices();

    bool playing_ = false;
    bool looping_ = false;  // its own clip plays as a loop until stopped
    int playCount_ = 0;
    float remaining_ = 0;
    std::uint64_t startFrame_ = 0;
    AudioVoice mainVoice_ = 0;
    std::vector<AudioVoice> oneShots_;  // the latest few; older ones have long ended
};

}  // namespace engine
