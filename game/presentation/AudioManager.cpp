#include "game/presentation/AudioManager.h"

void AudioManager::TransitionTo(AudioSnapshot snapshot) { currentSnapshot = snapshot; }
