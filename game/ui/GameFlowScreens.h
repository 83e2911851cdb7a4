// SPDX-License-Identifier: MIT
#pragma once
// The screens of a run's flow: play, pause and the ready countdown, the continue offer with its
// connection alert, game over with its best-score badge, play again, and the quit dialog. The
// countdowns run on the GUI manager, so stopping its sequences stops them with every other.
#include <functional>

#include "engine/Sequence.h"
#include "engine/ui/UIElement.h"
#include "game/core/GameState.h"
#include "game/ui/Panels.h"

class GUIManager;

class GameFlowScreens {
public:
    explicit GameFlowScreens(GUIManager& gui) : gui_(gui) {}

    engine::Text* score = nullptr;      // final score on the game-over panel
    engine::Text* bestScore = nullptr;  // stored best on the game-over panel
    engine::Text* timerReady = nullptr;
    engine::Text* timerContinue = nullptr;
    Panels::Panel* continuePanel = nullptr;
    Panels::Panel* gameOverPanel = nullptr;
    Panels::Panel* pausePanel = nullptr;
    Panels::Panel* readyPanel = nullptr;
    Panels::Panel* connectionErrorContinueAlert = nullptr;  // overlays
    Panels::Panel* quitGameAlert = nullptr;
    Panels::Panel* newBestScore = nullptr;  // the badge on the game-over panel
    // What the platform does for the game on the quit dialog's yes.
    std::function<void()> quitApplication;

    void HandleOnChangeState(GameState state);
    void Playing();
    void Continue();
    void GameOver();
    void ShowNewBestScore();
    void HideNewBestScore();

    void PlayAction();
    void PlayAgainAction();
    void PauseAction();
    // The pause screen's menu control: the run ends as a death ends it, then play goes back to
    // the main menu.
    void PauseMenuAction();
    void ResumeAction();
    void ResumePauseAction();
    void YesContinueAction();
    void NoContinueAction();
    void CloseConnectionErrorContinueAlert();
    void QuitGame();
    bool QuitGameOpen() const;
    void QuitGameYesAction();
    void QuitGameNoAction();
    engine::Sequence CountdownReady();
    engine::Sequence CountdownReadyPause();
    engine::Sequence CountdownContinue();

private:
    engine::Sequence CountdownReadyFor(bool afterContinue);
    void ResumeWith(engine::Sequence countdown);

    GUIManager& gui_;
};
