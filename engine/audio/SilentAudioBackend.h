// SPDX-License-Identifier: MIT
#pragma once
// The backend of a run without sound (headless, or no device): plays nothing, keeps the levels
// it is given so the game and its tests see the mixer as a device would have it.
#include <array>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    void Start(AudioVoice, const std::string&, AudioGroup, float, bool) override {}
    void SetVolume(AudioVoice, float, float) override {}
    void Stop(AudioVoice) override {}
    void SetGroupGain(AudioGroup group, float gain) override { gains_[static_cast<int>(group)] = gain; }
    float GroupGain(AudioGroup group) const override { return gains_[static_cast<int>(group)]; }
    void SetMasterFilter(float gain, float lowpassHz, float) override {
        masterGain = gain;
        masterLowpassHz = lowpassHz;
    }
    void Update(double) override {}

    float masterGain = 1;
    float masterLowpassHz = 0;

private:
    std::array<float, kAudioGroupCount> gains_{1, 1};
};

}  // namespace engine
