// SPDX-License-Identifier: MIT
#pragma once
// Automated play (--autostart): presses "play" for the player. Whenever the game enters the
// main menu, the next frame starts a run, as the main menu's play button would.
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "game/core/GameState.h"

class AutoStart : public engine::Component {
public:
    void Awake() override;

private:
    void HandleOnChangeState(GameState state);
    engine::Sequence StartRun();
};
