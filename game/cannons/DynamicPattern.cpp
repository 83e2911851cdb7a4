// SPDX-License-Identifier: MIT
#include "game/cannons/DynamicPattern.h"

// Drives a cannon that moves between free heights, lights up, and follows a reserved target while
// its laser runs. Shoot hands MoveShooting to the laser loop as its onMiss callback, and Disengage
// dims the lights before returning to Moving.
void DynamicPattern::Awake() { SetCurrentLevel(1); }

void DynamicPattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1:
            SetTimings(1.0f, 1.0f, 1.0f, 1.0f);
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
            SetTimings(1.0f, 1.5f, 0.5f, 0.3f);
            SetMoves(2);
            break;
        default: break;
    }
}

// Each call eases from where the cannon is now, not from where the shot began, so the steps build
// on one another.
void DynamicPattern::MoveShooting(float i) {
    // Negated so that a NaN duration returns early too, as zero and negative ones do.
    if (!(shootDuration > 0)) return;
    transform().SetPosition(Ease(transform().position(), endPosition, i, shootDuration));
}

engine::Sequence DynamicPattern::Move() {
    co_await MoveToFreeHeight();
    CountMove(countMovesToShoot, movesToShoot);
}

engine::Sequence DynamicPattern::Engage() {
    co_await LightUp(*this, moveDuration);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence DynamicPattern::Shoot() {
    co_await ShotStart(*this);
    // Comes before the loop, whose callback eases towards endPosition.
    ReserveTrackingTarget(transform().position());
    co_await LaserLoop(
        {.rate = 0.5f, .bound = 1, .main = {cannonShoot, "Dynamic", rightLaser}, .onMiss = [this](float p) {
             MoveShooting(p);
         }});
    ShotFinish(*this);
}

engine::Sequence DynamicPattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 1, Rate(moveDuration), moveDuration);
    ChangeAIState(AIState::Moving);
}
