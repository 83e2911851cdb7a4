// SPDX-License-Identifier: MIT
#include "game/cannons/StaticDoublePattern.h"

void StaticDoublePattern::Awake() { SetCurrentLevel(1); }

void StaticDoublePattern::UpgradeLevel() {
    switch (currentLevel) {
        // Level 1 plays as level 2: the cannon reads back level 2 afterwards.
        case 1: SetCurrentLevel(2); break;
        case 2:
            SetTimings(1.5f, 1.0f, 1.5f, 1.0f);
            SetMoves(1);
            SetExtraCannonRange(2.5f, 5.5f);
            break;
        case 3:
            SetTimings(1.0f, 0.5f, 1.0f, 0.5f);
            SetMoves(1);
            SetExtraCannonRange(5.5f, 8.5f);
            break;
        default: break;  // level 4 keeps the timings it had
    }
}

engine::Sequence StaticDoublePattern::Move() {
    co_await MoveToFreeHeight();
    CountMove(countMovesToShoot, movesToShoot);
}

engine::Sequence StaticDoublePattern::Engage() {
    // Comes first because the later steps light and fire the cannon this one deploys.
    co_await SlideInExtraCannon(*this);
    co_await LightUp(*this, engageDuration);
    // The extra cannon lights up with a sound of its own.
    PlaySfx(sfxEngage, GameplaySfx::CannonLightsUp);
    co_await LightUpExtraCannon(*this);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence StaticDoublePattern::Shoot() {
    co_await ShotStart(*this);
    // Taken once per shot, so the start, the loop and the finish all work with the same extra
    // cannon.
    const ExtraShot extra = ExtraShotOf(duplicatedCannon.get());
    co_await StartExtraShot(extra);
    co_await LaserLoop({.rate = Rate(shootDuration),
                        .bound = 1,
                        .main = {cannonShoot, "StaticDouble", rightLaser},
                        .extra = {extra.origin, "StaticDoubleDuplicated", extra.rightLaser}});
    ShotFinish(*this, extra);
}

// Dismissed before its cool-down, the pattern still carries its extra cannon. It goes back to
// its pool as well: left hanging on the pattern, every such wave would keep one more for good,
// and the pattern would bring it along on its next wave.
void StaticDoublePattern::Recycle() {
    ReturnExtraCannon(*this);
    BaseAIPattern::Recycle();
}

engine::Sequence StaticDoublePattern::Disengage() {
    // The main lights fade first, then the extra cannon's; it is retracted last, while
    // duplicatedCannon is still needed for its lights.
    co_await RampLights(leftEngageLight, rightEngageLight, 2, Rate(disengageDuration), disengageDuration);
    co_await RampExtraLights(duplicatedCannon, 2, disengageDuration);
    co_await RetractExtraCannon(*this, 1);
    ChangeAIState(AIState::Moving);
}
