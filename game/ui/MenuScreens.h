// SPDX-License-Identifier: MIT
#pragma once
// The main menu and the small screens it opens beside the store, help and controls: credits,
// the free-crystals bonus and the highscores control. The main menu is also where every
// screen's menu control and the back key return to.
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/core/GameState.h"
#include "game/ui/Panels.h"

class GUIManager;

class MenuScreens {
public:
    explicit MenuScreens(GUIManager& gui) : gui_(gui) {}

    Panels::Panel* mainMenuPanel = nullptr;
    Panels::Panel* creditsPanel = nullptr;
    Panels::Panel* bonusCrystalsPanel = nullptr;
    engine::Text* bonusCrystals = nullptr;  // crystals won on the bonus screen
    engine::UIParticles* sparkBonusCrystal = nullptr;

    void HandleOnChangeState(GameState state);
    void MainMenu();
    void PlayMenuMusic();
    void MenuAction();
    void CreditsAction();
    void FreeCrystalsAction();
    void BonusCrystalsAction();
    void LeaderboardAction();

private:
    GUIManager& gui_;
};
