// SPDX-License-Identifier: MIT
#include "game/player/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"

namespace {

// A tenth of the screen's width: long enough not to fire while steering, short enough for a
// thumb flick.
constexpr float kSwipeFraction = 0.1f;

GameState CurrentState() {
    auto* game = GameManager::Instance();
    return game ? game->CurrentGameState() : GameState::MainMenu;
}

}  // namespace

void InputManager::Awake() { swipeLength = engine::Input::ScreenSize().x * kSwipeFraction; }

void InputManager::Update() {
    if (engine::Input::BackKeyDown()) {
        HandleBackKey();
        return;  // the frame of a back key ignores touches
    }
    if (engine::Input::TouchCount() > 0) HandleTouch();
    // No touch: the thruster keeps its state.
}

void InputManager::HandleBackKey() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    const GameState state = CurrentState();
    if (IsPlaying(state)) {
        gui->PauseAction();
    } else if (state == GameState::Paused) {
        // Escape pauses on a desktop, so it resumes too.
        if (gui->GetNameCurrentPanel() == "PausePanel") gui->ResumePauseAction();
    } else if (state == GameState::MainMenu) {
        if (gui->QuitGameOpen())
            gui->QuitGameNoAction();  // the key that opened the dialog closes it
        else if (gui->GetNameCurrentPanel() == "MainMenuPanel")
            gui->QuitGame();
        else if (gui->keys.IsOpen())
            gui->keys.KeysBackAction();  // to the screen that opened it
        else
            gui->MainMenu();
    }
    // The intro, a head start, the countdown and game over ignore the key.
}

void InputManager::HandleTouch() {
    auto* player = PlayerManager::Instance();
    if (!player) return;
    if (!IsPlaying(CurrentState())) {
        player->DisableThruster(false);
        return;
    }
    // Only the first finger flies; any other is ignored. One the interface took (a control, a
    // panel in front) is not the pilot's.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.takenByInterface) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            startPosition = touch.position;
            // Thrust starts next frame; the boost waits for it.
            player->EnableInitialForce();
            break;
        case engine::TouchPhase::Moved: {
            auto* gui = GUIManager::Instance();
            const bool swipeControl = gui && gui->CurrentInputType() == InputType::Slide;
            if (swipeControl && std::abs(startPosition.x - touch.position.x) >= swipeLength)
                StartSequence(player->Shoot());  // the thruster stays as it was
            else
                player->EnableThruster();
            break;
        }
        case engine::TouchPhase::Stationary: player->EnableThruster(); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: player->DisableThruster(true); break;
    }
}

void InputManager::FixedUpdate() {
    if (auto* player = PlayerManager::Instance()) player->Move();
}
