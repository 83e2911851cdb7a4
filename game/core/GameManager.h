// SPDX-License-Identifier: MIT
#pragma once
// Owns the game state, sets the time scale for it and broadcasts every change.
#include <functional>

#include "engine/Event.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"

class GameManager : public BaseManager<GameManager> {
public:
    using ChangeStateAction = std::function<void(GameState)>;

    GameState CurrentGameState() const { return currentGameState; }
    void SetCurrentGameState(GameState value);

    // `action` is called only while `subscriber` (the component it belongs to) lives.
    int AddOnChangeState(engine::Component& subscriber, ChangeStateAction action) {
        return OnChangeState.Subscribe(subscriber.SelfRef<engine::Object>(), std::move(action));
    }
    void RemoveOnChangeState(int token) { OnChangeState.Unsubscribe(token); }

    void HandleOnChangeState();
    void Play();
    void Pause();
    static void InitializeOnFirstExecution();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    GameState currentGameState = GameState::MainMenu;
    engine::Event<GameState> OnChangeState;
};
