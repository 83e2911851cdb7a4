// SPDX-License-Identifier: MIT
#include "game/core/AutoStart.h"

#include "game/core/GameManager.h"

void AutoStart::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
}

void AutoStart::HandleOnChangeState(GameState state) {
    if (state == GameState::MainMenu) StartSequence(StartRun());
}

// A frame later, so every subscriber has seen the main menu before the run begins.
engine::Sequence AutoStart::StartRun() {
    co_await engine::NextFrame{};
    auto* game = GameManager::Instance();
    if (game && game->CurrentGameState() == GameState::MainMenu) game->SetCurrentGameState(GameState::PrepareStart);
}
