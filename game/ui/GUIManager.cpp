#include "game/ui/GUIManager.h"

#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"

void GUIManager::PauseAction() {
    StopAllSequences();
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::Paused);
    if (auto* audio = AudioManager::Instance()) audio->TransitionTo(AudioSnapshot::Paused);
}

// The store screen's rows are not part of the scene yet, so there is nothing to mirror.
void GUIManager::RefreshStoreData() {}
