#pragma once
// Music, sound effects and the mixer snapshots.
#include "game/core/BaseManager.h"
#include "game/presentation/AudioSnapshot.h"

class AudioManager : public BaseManager<AudioManager> {
public:
    void TransitionTo(AudioSnapshot snapshot);
    AudioSnapshot CurrentSnapshot() const { return currentSnapshot; }

private:
    AudioSnapshot currentSnapshot = AudioSnapshot::Unpaused;
};
