// SPDX-License-Identifier: MIT
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns named levels, snapshots and start requests into backend calls; the backend does the
// playing. Levels are kept in decibels here and become linear gain on their way out. Start notes
// the frame's one-shots in frameStarts_, so that a repeat raises the first voice instead of adding
// one, and Update empties that list for the next frame.
AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    for (Started& s : frameStarts_) s.clip.reserve(64);  // a clip's path: no allocation as play fills them
}

// Like a mixing desk, -80 dB and below is silence.
float AudioMixer::DecibelsToGain(float dB) { return dB <= -80 ? 0.0f : std::pow(10.0f, dB / 20); }

void AudioMixer::ExposeVolume(const std::string& name, AudioGroup group, float startDb) {
    parameters_[name] = {group, startDb};
    backend_->SetGroupGain(group, DecibelsToGain(startDb));
}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
    auto it = parameters_.find(name);
    // A NaN would pass through the clamp below unchanged, so it is refused here.
    if (it == parameters_.end() || std::isnan(dB)) return false;
    // A request for 30 dB is kept as 20, a gain of 10; one for -100 is kept as -80, which is
    // silence.
    it->second.dB = std::clamp(dB, -80.0f, 20.0f);
    backend_->SetGroupGain(it->second.group, DecibelsToGain(it->second.dB));
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    dB = it->second.dB;
    return true;
}

void AudioMixer::AddSnapshot(const Snapshot& snapshot) {
    snapshots_.push_back(snapshot);
    // The first snapshot takes effect at once, with no fade; later ones wait for TransitionTo.
    if (current_.empty()) {
        current_ = snapshot.name;
        backend_->SetMasterFilter(DecibelsToGain(snapshot.gainDb), snapshot.lowpassHz, 0);
    }
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    auto it = std::find_if(snapshots_.begin(), snapshots_.end(), [&](const Snapshot& s) { return s.name == snapshot; });
    if (it == snapshots_.end()) return false;
    current_ = it->name;
    backend_->SetMasterFilter(DecibelsToGain(it->gainDb), it->lowpassHz, std::max(0.0f, seconds));
    return true;
}

AudioVoice AudioMixer::Start(const std::string& sourceName, const std::string& clip, AudioGroup group, float volume,
                             bool loop) {
    if (onStart) onStart(sourceName, clip, group);
    volume = std::max(0.0f, volume);
    if (!loop && !clip.empty()) {
        for (size_t i = 0; i < frameStartCount_; ++i) {
            Started& s = frameStarts_[i];
            if (s.clip != clip) continue;
            // The step is added once: two starts at 0.5 play at about 0.63, and a third at 0.5
            // changes nothing. A louder one at 0.8 raises the base, giving about 1.01.
            if (!s.repeated || volume > s.volume) {
                s.volume = std::max(s.volume, volume);
                s.repeated = true;
                backend_->SetVolume(s.voice, s.volume * DecibelsToGain(kRepeatStepDb), 0);
            }
            return s.voice;
        }
    }
    AudioVoice voice = nextVoice_++;
    if (nextVoice_ <= 0) nextVoice_ = 1;
    // An empty clip still gets an id of its own, but the backend never hears of it.
    if (clip.empty()) return voice;
    backend_->Start(voice, clip, group, volume, loop);
    // Once the list is full, further one-shots still start but are not noted, so their repeats get
    // voices of their own.
    if (!loop && frameStartCount_ < frameStarts_.size()) {
        Started& s = frameStarts_[frameStartCount_++];
        s.clip.assign(clip);
        s.voice = voice;
        s.volume = volume;
        s.repeated = false;
    }
    return voice;
}

void AudioMixer::SetVolume(AudioVoice voice, float volume, float seconds) {
    if (voice > 0) backend_->SetVolume(voice, std::max(0.0f, volume), std::max(0.0f, seconds));
}

void AudioMixer::Update(double realSeconds) {
    frameStartCount_ = 0;
    backend_->Update(realSeconds);
}

void AudioMixer::Stop(AudioVoice voice) {
    if (voice > 0) backend_->Stop(voice);
}

}  // namespace engine
