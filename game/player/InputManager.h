// SPDX-License-Identifier: MIT
#pragma once
// Touch and the back key: the first touch thrusts the jet pack (or, with the swipe control,
// a sideways swipe fires the shot), the back key pauses, quits or goes back to the main menu,
// and every physics step hands the jet-pack forces to the pilot.
#include "engine/Math.h"
#include "game/core/BaseManager.h"

class InputManager : public BaseManager<InputManager> {
public:
    float swipeLength = 0;       // screen pixels a swipe must travel sideways
    engine::Vec2 startPosition;  // where the current touch began, screen pixels

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void HandleBackKey();
    void HandleTouch();
};
