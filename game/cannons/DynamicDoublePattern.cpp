// SPDX-License-Identifier: MIT
#include "game/cannons/DynamicDoublePattern.h"

void DynamicDoublePattern::Awake() { SetCurrentLevel(1); }

void DynamicDoublePattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1:
            SetTimings(1.0f, 1.0f, 1.0f, 1.0f);
            SetMoves(1);
            SetExtraCannonRange(2.5f, 2.5f);
            break;
        case 2:
            SetTimings(0.8f, 1.0f, 1.0f, 1.0f);
            SetMoves(1);
            SetExtraCannonRange(2.5f, 4.5f);
            break;
        case 3:
            SetTimings(0.8f, 0.8f, 0.8f, 0.3f);
            SetMoves(2);
            SetExtraCannonRange(4.5f, 6.5f);
            break;
        default: break;  // level 4 keeps the timings it had
    }
}

void DynamicDoublePattern::MoveShooting(float i) {
    Cannon* extra = duplicatedCannon.get();
    if (!extra || !(shootDuration > 0)) return;
    extra->transform().SetPosition(Ease(extra->transform().position(), endPosition, i, shootDuration));
}

engine::Sequence DynamicDoublePattern::Move() {
    co_await MoveToFreeHeight(/*movementSound=*/true);
    // Counts down movesToShoot itself and refills it with 3: after the first shot a DD cannon
    // makes four moves per shot until its level is set again.
    CountMove(movesToShoot, 3);
}

engine::Sequence DynamicDoublePattern::Engage() {
    co_await SlideInExtraCannon(*this);
    co_await LightUp(*this, engageDuration);
    co_await LightUpExtraCannon(*this);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence DynamicDoublePattern::Shoot() {
    co_await ShotStart(*this);
    const ExtraShot extra = ExtraShotOf(duplicatedCannon.get());
    co_await StartExtraShot(extra);
    // Tracks with the extra cannon.
    if (Cannon* cannon = duplicatedCannon.get()) ReserveTrackingTarget(cannon->transform().position());
    co_await LaserLoop({.rate = Rate(shootDuration),
                        .bound = 1,
                        .main = {cannonShoot, "DynamicDouble", rightLaser},
                        .extra = {extra.origin, "DynamicDoubleDuplicated", extra.rightLaser},
                        .onMiss = [this](float p) { MoveShooting(p); }});
    ShotFinish(*this, extra);
}

// As the static double's: the extra cannon goes back with the pattern.
void DynamicDoublePattern::Recycle() {
    ReturnExtraCannon(*this);
    BaseAIPattern::Recycle();
}

engine::Sequence DynamicDoublePattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 2, Rate(disengageDuration), disengageDuration);
    co_await RampExtraLights(duplicatedCannon, 2, disengageDuration);
    // One second whatever moveDuration is.
    co_await RetractExtraCannon(*this, Rate(moveDuration));
    ChangeAIState(AIState::Moving);
}
