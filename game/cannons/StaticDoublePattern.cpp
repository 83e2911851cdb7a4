#include "game/cannons/StaticDoublePattern.h"

#include "game/core/ObjectPool.h"

void StaticDoublePattern::Awake() { SetCurrentLevel(1); }

void StaticDoublePattern::UpgradeLevel() {
    switch (currentLevel) {
        // Level 1 plays as level 2: the cannon reads back level 2 afterwards.
        case 1: SetCurrentLevel(2); break;
        case 2:
            SetTimings(1.5f, 1.0f, 1.5f, 1.0f);
            SetMoves(1);
            duplicatedCannonMinYPosition = 2.5f;
            duplicatedCannonMaxYPosition = 5.5f;
            break;
        case 3:
            SetTimings(1.0f, 0.5f, 1.0f, 0.5f);
            SetMoves(1);
            duplicatedCannonMinYPosition = 5.5f;
            duplicatedCannonMaxYPosition = 8.5f;
            break;
        default: break;  // level 4 keeps the timings it had
    }
}

engine::Sequence StaticDoublePattern::Move() {
    co_await MoveToFreeHeight();
    CountMove(countMovesToShoot, movesToShoot);
}

engine::Sequence StaticDoublePattern::Engage() {
    co_await SlideInExtraCannon(duplicatedCannon, duplicatedCannonMinYPosition,
                                duplicatedCannonMaxYPosition);

    co_await LightUp(*this, engageDuration);

    auto [extraLeft, extraRight] = ExtraLights(duplicatedCannon.get());
    PlaySfx(sfxEngage, GameplaySfx::CannonLightsUp);
    // Whichever tagged effects the scene finds first, not necessarily this extra cannon's.
    engageLeftLaserDuplicated = TaggedEffect("LeftCannonEngage");
    engageRightLaserDuplicated = TaggedEffect("RightCannonEngage");
    Play(engageLeftLaserDuplicated);
    Play(engageRightLaserDuplicated);
    co_await RampLights(extraLeft, extraRight, 8, Rate(engageDuration), engageDuration);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence StaticDoublePattern::Shoot() {
    co_await ShotStart(*this);
    Cannon* extra = duplicatedCannon.get();
    engine::GameObject* extraOrigin = ExtraShotOrigin(extra);
    PlaySfx(sfxShot, GameplaySfx::CannonShot);
    auto [extraLeftLaser, extraRightLaser] = ExtraLaserEffects(extra);
    Play(extraLeftLaser);
    Play(extraRightLaser);
    co_await engine::WaitSeconds{0.05};

    co_await LaserLoop({.rate = Rate(shootDuration),
                        .bound = 1,
                        .main = {cannonShoot, "StaticDouble"},
                        .extra = {extraOrigin, "StaticDoubleDuplicated"}});
    Stop(extraLeftLaser);
    Stop(extraRightLaser);
    ShotFinish(*this);
}

engine::Sequence StaticDoublePattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 2, Rate(disengageDuration), disengageDuration);
    auto [extraLeft, extraRight] = ExtraLights(duplicatedCannon.get());
    co_await RampLights(extraLeft, extraRight, 2, Rate(disengageDuration), disengageDuration);
    Cannon* extra = duplicatedCannon.get();
    co_await EaseTo(extra ? &extra->transform() : nullptr, transform().position(), Rate(moveDuration), 1,
                    moveDuration);
    if ((extra = duplicatedCannon.get())) ObjectPool::Recycle(*extra);
    duplicatedCannon = engine::Ref<Cannon>();
    ChangeAIState(AIState::Moving);
}
