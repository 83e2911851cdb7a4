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

// The panels are not part of the scene yet: these keep what the screen would show.
void GUIManager::QuitGame() { quitGameShown = true; }

void GUIManager::MainMenu() {
    quitGameShown = false;
    currentPanelName = "MainMenuPanel";
}

void GUIManager::ShowNewBestScore() { newBestScoreShown = true; }

void GUIManager::HideNewBestScore() { newBestScoreShown = false; }

// The bar's draining over the red crystal's time comes with the HUD; it starts full.
engine::Sequence GUIManager::DecreaseInversedGravityTimer() {
    inversedGravityBar = 1;
    co_return;
}

void GUIManager::ResetInversedGravityBar() { inversedGravityBar = 0; }
