// SPDX-License-Identifier: MIT
#include "game/ui/GameFlowScreens.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/SceneManager.h"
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
#include "game/ui/StoredInputType.h"

namespace {

constexpr int kLoadingSceneIndex = 0;  // it loads the game scene in place of everything
constexpr int kReadySeconds = 3;
constexpr int kContinueSeconds = 5;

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

// Changes made by the game land here, while Ready, Paused and PrepareStart fall to the default
// because the actions that set them also switch or hide the panel themselves.
void GameFlowScreens::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::Start:
        case GameState::Resume: Playing(); break;
        case GameState::Continue: Continue(); break;
        case GameState::GameOver: GameOver(); break;
        default: break;  // a pause switches to its panel in PauseAction
    }
}

void GameFlowScreens::Playing() { gui_.panels.HideCurrentPanel(); }

// The countdown runs on the GUI manager, so the yes, no and pause actions end it with
// StopAllSequences. Left alone, it ends the run itself by setting GameOver.
void GameFlowScreens::Continue() {
    TransitionTo(AudioSnapshot::Paused);
    gui_.StartSequence(CountdownContinue());
    gui_.panels.SwitchPanel(continuePanel);
}

// Without a player both texts keep what they showed, but the panel still opens. With a stored best
// of 40 and a run of 55, the best reads 55 whether or not the save has happened yet.
void GameFlowScreens::GameOver() {
    TransitionTo(AudioSnapshot::Paused);
    if (auto* player = PlayerManager::Instance()) {
        if (score) score->text = std::to_string(player->Score());
        // The pilot stores a new best in the same change; whichever of us hears it first,
        // the screen shows the new best.
        if (bestScore) bestScore->text = std::to_string(std::max(player->LoadBestScore(), player->Score()));
    }
    gui_.panels.SwitchPanel(gameOverPanel);
}

void GameFlowScreens::ShowNewBestScore() {
    if (newBestScore) newBestScore->alpha = 1;
}

void GameFlowScreens::HideNewBestScore() {
    if (newBestScore) newBestScore->alpha = 0;
}

void GameFlowScreens::PlayAction() {
    // HelpPlayAction stores this flag and then calls PlayAction again, so the second call gets
    // past this check and starts the run.
    if (!PersistenceHelper::Load<bool>(DataKey::GameplayTutorial)) {
        gui_.help.HelpAction();  // a first-time player is led through the help pages first
        return;
    }
    PersistenceHelper::Save(DataKey::FirstGameExecution, false);
    if (auto* audio = AudioManager::Instance()) audio->Stop();
    SetState(GameState::PrepareStart);
    SaveLog(AnalyticsKeys::Control, StoredInputType());
    gui_.panels.HideCurrentPanel();
    gui_.equippedBar.EnableSparkEffect(false);
}

void GameFlowScreens::PlayAgainAction() {
    // Game time may be standing still when PauseMenuAction leads here, so its scale goes back to 1
    // before the load is asked for.
    gui_.context().time.timeScale = 1;
    if (auto* player = PlayerManager::Instance()) player->DisableColliders();
    if (auto* enemies = EnemyManager::Instance()) enemies->RemoveAllEnemies();
    // An additive load leaves the present scene in place beside the loading scene, which is why
    // the player's colliders and the enemies are dealt with first.
    engine::SceneManager::LoadScene(kLoadingSceneIndex, engine::LoadSceneMode::Additive);
}

void GameFlowScreens::PauseAction() {
    // This ends whatever runs on the GUI manager, including a ready countdown, which would
    // otherwise set Resume while the pause panel is up.
    gui_.StopAllSequences();
    SetState(GameState::Paused);
    gui_.panels.SwitchPanel(pausePanel);
    TransitionTo(AudioSnapshot::Paused);
}

void GameFlowScreens::PauseMenuAction() {
    // Game over's bookkeeping keeps the best score and the crystals and spends the power-ups;
    // the offer to continue belongs to a death alone, so none is made.
    gui_.StopAllSequences();
    SetState(GameState::GameOver);
    // Stopping the player's sequences after the state change also catches any that the change to
    // GameOver started.
    if (auto* player = PlayerManager::Instance()) player->StopAllSequences();
    PlayAgainAction();  // a fresh scene opens on the main menu
}

// Ready is only an in-between state: play goes on when the countdown passed in reaches its end and
// sets Resume. The two callers differ only in which countdown they hand over.
void GameFlowScreens::ResumeWith(engine::Sequence countdown) {
    SetState(GameState::Ready);
    gui_.panels.SwitchPanel(readyPanel);
    TransitionTo(AudioSnapshot::Unpaused);
    gui_.StartSequence(std::move(countdown));
}

void GameFlowScreens::ResumePauseAction() { ResumeWith(CountdownReadyPause()); }

void GameFlowScreens::ResumeAction() { ResumeWith(CountdownReady()); }

// True marks a return from the continue offer, which resets the player's crystals once play
// resumes; a return from a pause keeps them.
engine::Sequence GameFlowScreens::CountdownReady() { return CountdownReadyFor(true); }

engine::Sequence GameFlowScreens::CountdownReadyPause() { return CountdownReadyFor(false); }

// Real seconds, since game time stands still until the run resumes.
engine::Sequence GameFlowScreens::CountdownReadyFor(bool afterContinue) {
    if (auto* camera = CameraManager::Instance()) camera->DisableBlurEffect();
    int counter = kReadySeconds;
    ShowDigit(timerReady, counter);
    // The digits 3, 2 and 1 each stand for one real second. The loop ends with the counter at 0,
    // so 0 is never shown and Resume follows after about three seconds.
    while (counter > 0) {
        CountDigit(timerReady, "ready", counter);
        --counter;
        co_await SequenceHelper::WaitForRealSeconds(1);
    }
    SetState(GameState::Resume);
    gui_.panels.HideCurrentPanel();
    auto* player = PlayerManager::Instance();
    if (!player) co_return;
    // The player is asked for only after Resume is set, so a missing player skips these extras but
    // not the resume. The LaserGlow check applies after a pause as well as after a continue.
    if (player->KilledBy() == EnemyType::LaserGlow) gui_.StartSequence(player->StartIntroResume());
    if (afterContinue) player->ResetCrystals();
}

engine::Sequence GameFlowScreens::CountdownContinue() {
    int counter = kContinueSeconds;
    ShowDigit(timerContinue, counter);
    while (true) {
        CountDigit(timerContinue, "continue", counter);
        --counter;
        co_await SequenceHelper::WaitForRealSeconds(1);
        // The test comes after the wait, so 5 down to 1 are each shown for a full second and the
        // offer lapses as the counter reaches 0.
        if (counter == 0) {
            // This countdown is itself among the sequences being stopped, so the code relies on
            // the current step running on to the state change below.
            gui_.StopAllSequences();
            SetState(GameState::GameOver);
            co_return;
        }
    }
}

void GameFlowScreens::YesContinueAction() {
    // The continue countdown must end here, or it would still set GameOver after the player has
    // accepted. This method does not set a resuming state itself; ResumeAction is what starts the
    // ready countdown.
    gui_.StopAllSequences();
    if (auto* enemies = EnemyManager::Instance()) {
        enemies->RemoveAllEnemies();
        // Setting the level to its present value lets the run go on at the level it had reached,
        // with the old enemies gone.
        enemies->SetCurrentLevel(enemies->CurrentLevel());
    }
    if (auto* player = PlayerManager::Instance()) player->SetAnimationIdle();
    SaveLog(AnalyticsKeys::Ads, "AdsContinue");
}

void GameFlowScreens::NoContinueAction() {
    gui_.StopAllSequences();
    SetState(GameState::GameOver);
}

void GameFlowScreens::CloseConnectionErrorContinueAlert() {
    Panels::CloseOverlay(connectionErrorContinueAlert);
    // A new sequence is made, so the player gets the full five seconds again, not the remainder of
    // an earlier count.
    gui_.StartSequence(CountdownContinue());
}

void GameFlowScreens::QuitGame() { Panels::OpenOverlay(quitGameAlert); }

// No separate flag is kept: any alpha above 0 counts as open, and a missing alert counts as
// closed.
bool GameFlowScreens::QuitGameOpen() const { return quitGameAlert && quitGameAlert->alpha > 0; }

void GameFlowScreens::QuitGameYesAction() {
    // Calling an empty std::function throws, so without a platform handler the yes does nothing.
    if (quitApplication) quitApplication();
}

void GameFlowScreens::QuitGameNoAction() { Panels::CloseOverlay(quitGameAlert); }
