// SPDX-License-Identifier: MIT
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {
constexpr size_t kOneShotsKept = 8;
}  // namespace

void AudioSource::Started(float length) {
    playing_ = true;
    SetUpdateIdle(false);
    ++playCount_;
    remaining_ = std::max(remaining_, std::max(0.0f, length));
    startFrame_ = context().time.frameCount;
}

void AudioSource::Play() {
    AudioMixer* mixer = context().Find<AudioMixer>();
    if (mixer) mixer->Stop(mainVoice_);
    mainVoice_ = 0;
    remaining_ = 0;
    Started(clipLength);
    looping_ = loop;
    if (mixer) mainVoice_ = mixer->Start(gameObject().name(), clip, group, volume, loop);
}

void AudioSource::PlayOneShot(const std::string& otherClip, float otherLength) {
    Started(otherLength);
    AudioMixer* mixer = context().Find<AudioMixer>();
    if (!mixer) return;
    if (oneShots_.size() == kOneShotsKept) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(mixer->Start(gameObject().name(), otherClip, group, volume, false));
}

void AudioSource::FadeTo(float newVolume, float seconds) {
    volume = newVolume;
    if (AudioMixer* mixer = context().Find<AudioMixer>()) mixer->SetVolume(mainVoice_, volume, seconds);
}

void AudioSource::StopVoices() {
    if (AudioMixer* mixer = context().Find<AudioMixer>()) {
        mixer->Stop(mainVoice_);
        for (AudioVoice v : oneShots_) mixer->Stop(v);
    }
    mainVoice_ = 0;
    oneShots_.clear();
}

void AudioSource::Stop() {
    StopVoices();
    playing_ = looping_ = false;
    remaining_ = 0;
}

void AudioSource::Awake() {
    oneShots_.reserve(kOneShotsKept);  // room made once, not as play first fills it
    if (AudioMixer* mixer = context().Find<AudioMixer>(); mixer && !clip.empty()) mixer->Preload(clip);
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!playing_ || looping_) {
        SetUpdateIdle(true);  // nothing to count down until it plays again
        return;
    }
    // The frame it started in does not count: it may have started after this ran or before.
    if (context().time.frameCount == startFrame_) return;
    remaining_ -= context().time.unscaledDeltaTime;
    if (remaining_ <= 0) {
        playing_ = false;
        remaining_ = 0;
    }
}

// A source on an object that goes inactive falls silent, as on a device.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace engine
