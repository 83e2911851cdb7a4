// SPDX-License-Identifier: MIT
#include "game/cannons/StaticPattern.h"

// Drives the plain cannon: it moves to a free height, lights up, fires one laser loop from where
// it stands, dims its lights and starts moving again. Each step sets the next state only after its
// own effects have finished.
void StaticPattern::Awake() { SetCurrentLevel(1); }

// A level outside 1 to 4 keeps the previous timings and move count.
void StaticPattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1:
            SetTimings(2.0f, 1.5f, 2.0f, 1.5f);
            SetMoves(0);
            break;
        case 2:
            SetTimings(1.0f, 1.0f, 1.0f, 1.0f);
            SetMoves(1);
            break;
        case 3:
            SetTimings(0.8f, 0.8f, 0.8f, 0.3f);
            SetMoves(2);
            break;
        case 4:
            SetTimings(0.5f, 0.5f, 0.5f, 0.3f);
            SetMoves(3);
            break;
        default: break;
    }
}

engine::Sequence StaticPattern::Move() {
    co_await MoveToFreeHeight();
    CountMove(countMovesToShoot, movesToShoot);
}

engine::Sequence StaticPattern::Engage() {
    // Lasts moveDuration, not engageDuration, while the dimming in Disengage follows
    // disengageDuration.
    co_await LightUp(*this, moveDuration);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence StaticPattern::Shoot() {
    co_await ShotStart(*this);
    // Two seconds whatever shootDuration says.
    co_await LaserLoop({.rate = 0.5f, .bound = 1, .main = {cannonShoot, "Static", rightLaser}});
    ShotFinish(*this);
}

engine::Sequence StaticPattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 1, Rate(disengageDuration), disengageDuration);
    ChangeAIState(AIState::Moving);
}
