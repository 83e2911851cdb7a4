#include "game/ui/GUIManager.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"

void GUIManager::Awake() {
    if (auto* player = PlayerManager::Instance())
        player->AddOnChangeScore([this](int score) { HandleOnChangeScore(score); });
}

void GUIManager::HandleOnChangeScore(int score) { SetCurrentScore(std::to_string(score)); }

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

void GUIManager::SetCurrentScore(const std::string& value) {
    if (currentScore) currentScore->text = value;
}

void GUIManager::AddEnergy() {
    // A charge of no crystals (never set by the game) fills the bar with the first one.
    const auto* player = PlayerManager::Instance();
    const int32_t toShot = player ? player->CrystalsToShot() : 3;
    energyBar += 1.0f / static_cast<float>(toShot > 0 ? toShot : 1);
}

void GUIManager::ResetEnergy() { energyBar = 0; }

void GUIManager::CompleteEnergy() { energyBar = 1; }

// The bar's animator comes with the HUD; until then the shaking is a flag.
void GUIManager::ShakeEnergyBar() { energyBarShaking = true; }

void GUIManager::NormalizeEnergyBar() { energyBarShaking = false; }

void GUIManager::EnableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = true;
}

void GUIManager::DisableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = false;
}

void GUIManager::EnableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = true;
}

void GUIManager::DisableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = false;
}

void GUIManager::ShootButtonTap() {
    if (auto* player = PlayerManager::Instance()) StartSequence(player->Shoot());
}
