// SPDX-License-Identifier: MIT
#include "game/core/GameManager.h"

#include "engine/Context.h"
#include "engine/Preferences.h"
#include "game/core/DataKey.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/GUIManager.h"

void GameManager::SetCurrentGameState(GameState value) {
    currentGameState = value;
    HandleOnChangeState();
}

void GameManager::HandleOnChangeState() {
    switch (currentGameState) {
        case GameState::MainMenu:
        case GameState::Start:
        case GameState::Resume: context().time.timeScale = 1; break;
        case GameState::Paused:
        case GameState::Continue:
        case GameState::GameOver: context().time.timeScale = 0; break;
        default: break;  // Ready keeps the game frozen after Paused
    }
    GameTrace::State(currentGameState);
    if (!OnChangeState.Empty()) OnChangeState.Raise(currentGameState);
}

void GameManager::Play() { context().time.timeScale = 1; }

void GameManager::Pause() { context().time.timeScale = 0; }

void GameManager::InitializeOnFirstExecution() {
    // A marker the store cannot read counts as there: better a missing default than the
    // player's tutorials and audio settings reset.
    if (PersistenceHelper::Exists(DataKey::FirstGameExecution)) return;
    engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return;
    // One transaction: a kill part-way must not leave the marker without the audio flags,
    // which would then read as off for good.
    engine::Preferences::Batch together(*store);
    PersistenceHelper::Save(DataKey::FirstGameExecution, true);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, true);
    PersistenceHelper::Save(DataKey::SFXConfigEnabled, true);
    PersistenceHelper::Save(DataKey::GameplayTutorial, false);
    PersistenceHelper::Save(DataKey::SpaceStoreTutorial, false);
    PersistenceHelper::Save(DataKey::HowToBuyTutorial, false);
    PersistenceHelper::Save(DataKey::HowToEquipTutorial, false);
    PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, false);
    PersistenceHelper::Save(DataKey::EffectStore, false);
    PersistenceHelper::Save(DataKey::FirstEquippedItem, false);
    PersistenceHelper::Save(DataKey::EquippedBarTutorial, false);
}

void GameManager::Awake() { InitializeOnFirstExecution(); }

void GameManager::Start() {
    currentGameState = GameState::MainMenu;
    HandleOnChangeState();
    if (auto* audio = AudioManager::Instance()) audio->TransitionTo(AudioSnapshot::Unpaused);
}

void GameManager::OnApplicationPause(bool) {
    if (!IsPlaying(currentGameState)) return;
    if (auto* gui = GUIManager::Instance()) gui->PauseAction();
}
