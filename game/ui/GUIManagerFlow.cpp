// The game flow: play, pause and the ready countdowns, the continue offer, game over, play
// again, the main menu and the quit dialog.
#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/inventory/Inventory.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/core/SequenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/GUIManager.h"

namespace {

// Moves the run between its states and brings the matching panel to the front. ResumeAction and
// ResumePauseAction both go through ResumeWith, which sets Ready; the countdown it starts sets
// Resume at its end. The continue countdown sets GameOver when it runs out, so YesContinueAction
// and NoContinueAction stop it first. The sequences run on the one manager, and StopAllSequences
// ends them together.
constexpr int kLoadingSceneIndex = 0;  // it loads the game scene in place of everything
constexpr int kReadySeconds = 3;
constexpr int kContinueSeconds = 5;

// Does nothing without a game manager. With one, the change comes back to this manager through the
// handler Awake registered.
void SetState(GameState state) {
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(state);
}

void SaveLog(AnalyticsKeys key, const std::string& value) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(key, value);
}

void TransitionTo(AudioSnapshot snapshot) {
    if (auto* audio = AudioManager::Instance()) audio->TransitionTo(snapshot);
}

void ShowDigit(engine::Text* timer, int digit) {
    if (timer) timer->text = std::to_string(digit);
}

// Each digit is traced once, as its second begins.
void CountDigit(engine::Text* timer, const char* which, int digit) {
    ShowDigit(timer, digit);
    GameTrace::Emit("countdown", {{"which", which}, {"digit", digit}});
}

}  // namespace

void GUIManager::MainMenu() {
    CloseStoreBubbles();
    SwitchPanel(mainMenuPanel);
    // Balance changes write it; until the first one it would show no balance at all.
    if (currencyCrystals) currencyCrystals->text = std::to_string(engine::Inventory::Instance().CurrencyBalance());
    LoadAudioConfig();
    // May start the equipped bar's bubble, which opens after its 0.3 second delay only if the main
    // menu is then the current panel; the switch above makes it so.
    LoadEquippedBar();
    ShowEffectStore();
}

void GUIManager::PlayMenuMusic() {
    if (auto* audio = AudioManager::Instance()) audio->Play(Music::Menu);
}

void GUIManager::Continue() {
    TransitionTo(AudioSnapshot::Paused);
    StartSequence(CountdownContinue());
    SwitchPanel(continuePanel);
    MoveEnergyBarEffectBack();
}

void GUIManager::GameOver() {
    TransitionTo(AudioSnapshot::Paused);
    if (currentScore) currentScore->SetEnabled(false);
    if (auto* player = PlayerManager::Instance()) {
        if (score) score->text = std::to_string(player->Score());
        // The pilot stores a new best in the same change; whichever of us hears it first,
        // the screen shows the new best.
        if (bestScore) bestScore->text = std::to_string(std::max(player->LoadBestScore(), player->Score()));
    }
    SwitchPanel(gameOverPanel);
    MoveEnergyBarEffectBack();
}

void GUIManager::PlayAction() {
    // HelpPlayAction saves this flag and calls PlayAction again, and that second call gets past
    // the test.
    if (!PersistenceHelper::Load<bool>(DataKey::GameplayTutorial)) {
        HelpAction();  // a first-time player is led through the help pages first
        return;
    }
    // LoadEquippedBar asks only whether this key exists, so storing false still marks that a game
    // has been started.
    PersistenceHelper::Save(DataKey::FirstGameExecution, false);
    if (auto* audio = AudioManager::Instance()) audio->Stop();
    SetState(GameState::PrepareStart);
    SaveLog(AnalyticsKeys::Control, StoredInputType());
    HideCurrentPanel();
    EnableSparkEffect(false);
}

void GUIManager::PlayAgainAction() {
    // The scale is static and outlives the scene, so a stopped clock would carry over into the
    // next run.
    engine::Time::timeScale = 1;
    // The load below is additive and does not itself unload this scene, so the pilot's colliders
    // and the enemies are put out of action first.
    if (auto* player = PlayerManager::Instance()) player->DisableColliders();
    if (auto* enemies = EnemyManager::Instance()) enemies->RemoveAllEnemies();
    engine::SceneManager::LoadScene(kLoadingSceneIndex, engine::LoadSceneMode::Additive);
}

void GUIManager::PauseAction() {
    // A ready countdown left running would set Resume while the pause panel is up.
    StopAllSequences();
    SetState(GameState::Paused);
    SwitchPanel(pausePanel);
    TransitionTo(AudioSnapshot::Paused);
}

// Takes the sequence by value and moves it on, so the caller gives it up. The state is Ready
// before the countdown is started.
void GUIManager::ResumeWith(engine::Sequence countdown) {
    SetState(GameState::Ready);
    SwitchPanel(readyPanel);
    TransitionTo(AudioSnapshot::Unpaused);
    StartSequence(std::move(countdown));
}

void GUIManager::ResumePauseAction() { ResumeWith(CountdownReadyPause()); }

void GUIManager::ResumeAction() { ResumeWith(CountdownReady()); }

engine::Sequence GUIManager::CountdownReady() { return CountdownReadyFor(true); }

engine::Sequence GUIManager::CountdownReadyPause() { return CountdownReadyFor(false); }

// Real seconds, since game time stands still until the run resumes.
engine::Sequence GUIManager::CountdownReadyFor(bool afterContinue) {
    if (auto* camera = CameraManager::Instance()) camera->DisableBlurEffect();
    int counter = kReadySeconds;
    ShowDigit(timerReady, counter);
    // From 3 it shows 3, 2 and 1 with a second after each, so the run resumes after three seconds
    // and 0 is never shown.
    while (counter > 0) {
        CountDigit(timerReady, "ready", counter);
        --counter;
        co_await SequenceHelper::WaitForRealSeconds(1);
    }
    SetState(GameState::Resume);
    HideCurrentPanel();
    auto* player = PlayerManager::Instance();
    if (!player) co_return;
    if (player->KilledBy() == EnemyType::LaserGlow) StartSequence(player->StartIntroResume());
    // Crystals are reset only on the way back from a continue; after a pause the player keeps
    // them.
    if (afterContinue) player->ResetCrystals();
}

engine::Sequence GUIManager::CountdownContinue() {
    int counter = kContinueSeconds;
    ShowDigit(timerContinue, counter);
    while (true) {
        CountDigit(timerContinue, "continue", counter);
        --counter;
        co_await SequenceHelper::WaitForRealSeconds(1);
        // Tested after the wait, so the 1 gets its full second: from 5, the game is over five
        // seconds after the start.
        if (counter == 0) {
            // This sequence is among those stopped, so nothing after this line may wait; the state
            // has to change in the same step.
            StopAllSequences();
            SetState(GameState::GameOver);
            co_return;
        }
    }
}

void GUIManager::YesContinueAction() {
    // Without this the offer's countdown would still end in GameOver after the player had
    // accepted.
    StopAllSequences();
    if (auto* enemies = EnemyManager::Instance()) {
        enemies->RemoveAllEnemies();
        enemies->SetCurrentLevel(enemies->CurrentLevel());
    }
    if (auto* player = PlayerManager::Instance()) player->SetAnimationIdle();
    SaveLog(AnalyticsKeys::Ads, "AdsContinue");
}

void GUIManager::NoContinueAction() {
    StopAllSequences();
    SetState(GameState::GameOver);
}

void GUIManager::CloseConnectionErrorContinueAlert() {
    CloseOverlay(connectionErrorContinueAlert);
    // A new countdown, so the player gets the full five seconds again and not what was left before
    // the alert.
    StartSequence(CountdownContinue());
}

void GUIManager::MenuAction() { MainMenu(); }

void GUIManager::QuitGame() { OpenOverlay(quitGameAlert); }

void GUIManager::QuitGameYesAction() {
    // The callback may be unset; the answer then does nothing and the dialog stays open.
    if (quitApplication) quitApplication();
}

void GUIManager::QuitGameNoAction() { CloseOverlay(quitGameAlert); }
