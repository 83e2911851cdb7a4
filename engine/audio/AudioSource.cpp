#include "engine/audio/AudioSource.h"

#include "engine/Time.h"

namespace engine {

void AudioSource::Play() {
    playing_ = true;
    ++playCount_;
    remaining_ = clipLength > 0 ? clipLength : 0;
    startFrame_ = Time::frameCount;
}

void AudioSource::Stop() {
    playing_ = false;
    remaining_ = 0;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // The frame it started in does not count: it may have started after this ran or before.
    if (!playing_ || loop || Time::frameCount == startFrame_) return;
    remaining_ -= Time::unscaledDeltaTime;
    if (remaining_ <= 0) Stop();
}

// A source on an object that goes inactive falls silent, as on a device.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
