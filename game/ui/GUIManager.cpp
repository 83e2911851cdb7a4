// SPDX-License-Identifier: MIT
#include "game/ui/GUIManager.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"

void GUIManager::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
    if (auto* player = PlayerManager::Instance()) {
        player->AddOnChangeScore(*this, [this](int value) { HandleOnChangeScore(value); });
        player->AddOnChangeYellowCrystals(*this, [this](int value) { HandleOnChangeYellowCrystals(value); });
    }
    help.helpLastPage = 7;
    settings.CheckControls();
    highscores.DrawLocalBoard();
}

// The HUD first: it shows or hides beside whatever screen the flow and the menus put in front.
void GUIManager::HandleOnChangeState(GameState state) {
    hud.HandleOnChangeState(state);
    flow.HandleOnChangeState(state);
    menus.HandleOnChangeState(state);
}
