// SPDX-License-Identifier: MIT
#pragma once
// What plays the voices the mixer starts: a sound device, or nothing at all. Every call is on
// the main thread and returns at once; a backend that makes sound does its work elsewhere.
#include <string>

#include "engine/audio/AudioGroup.h"

namespace engine {

using AudioVoice = int;  // > 0; 0 is no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Readies a clip ahead of its first start, where that takes time.
    virtual void Preload(const std::string& clipPath) { (void)clipPath; }
    // Readies a clip over the frames to come, a short slice of each Update, so that a later
    // Preload or Start finds it ready without one long frame.
    virtual void QueuePreload(const std::string& clipPath) { (void)clipPath; }
    // Starts `clipPath` (a file) on the given voice id. A clip that cannot be played stays
    // silent: the backend logs that once, naming the file.
    virtual void Start(AudioVoice voice, const std::string& clipPath, AudioGroup group, float volume, bool loop) = 0;
    // Moves a playing voice's volume over `seconds`.
    virtual void SetVolume(AudioVoice voice, float volume, float seconds) = 0;
    // Ends a voice (within a few milliseconds, without a click).
    virtual void Stop(AudioVoice voice) = 0;
    // Linear level of a group, 0..1 and beyond; applied to every voice of the group.
    virtual void SetGroupGain(AudioGroup group, float gain) = 0;
    virtual float GroupGain(AudioGroup group) const = 0;
    // The whole mix's level and low-pass corner, moved to over `seconds`.
    virtual void SetMasterFilter(float gain, float lowpassHz, float seconds) = 0;
    // Once per frame, with the frame's real length.
    virtual void Update(double realSeconds) = 0;
};

}  // namespace engine
