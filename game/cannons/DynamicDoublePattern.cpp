#include "game/cannons/DynamicDoublePattern.h"

#include "game/core/ObjectPool.h"
#include "game/core/SequenceHelper.h"

void DynamicDoublePattern::Awake() {
    currentLevel = 1;
    UpgradeLevel();
}

void DynamicDoublePattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1:
            SetTimings(1.0f, 1.0f, 1.0f, 1.0f);
            SetMoves(1);
            duplicatedCannonMinYPosition = 2.5f;
            duplicatedCannonMaxYPosition = 2.5f;
            break;
        case 2:
            SetTimings(0.8f, 1.0f, 1.0f, 1.0f);
            SetMoves(1);
            duplicatedCannonMinYPosition = 2.5f;
            duplicatedCannonMaxYPosition = 4.5f;
            break;
        case 3:
            SetTimings(0.8f, 0.8f, 0.8f, 0.3f);
            SetMoves(2);
            duplicatedCannonMinYPosition = 4.5f;
            duplicatedCannonMaxYPosition = 6.5f;
            break;
        default: break;  // level 4 keeps the timings it had
    }
}

void DynamicDoublePattern::MoveShooting(float i) {
    Cannon* extra = duplicatedCannon.get();
    if (!extra || !(shootDuration > 0)) return;
    extra->transform().SetPosition(
        SequenceHelper::SequenceLerp(extra->transform().position(), endPosition, i / shootDuration));
}

engine::Sequence DynamicDoublePattern::Move() {
    co_await MoveToFreeHeight(/*movementSound=*/true);
    // Counts down movesToShoot itself and refills it with 3: after the first shot a DD cannon
    // makes four moves per shot until its level is set again.
    CountMove(movesToShoot, 3);
}

engine::Sequence DynamicDoublePattern::Engage() {
    co_await SlideInExtraCannon(duplicatedCannon, duplicatedCannonMinYPosition,
                                duplicatedCannonMaxYPosition);

    co_await LightUp(*this, engageDuration);

    auto [extraLeft, extraRight] = ExtraLights(duplicatedCannon.get());
    engageLeftLaserDuplicated = TaggedEffect("LeftCannonEngage");
    engageRightLaserDuplicated = TaggedEffect("RightCannonEngage");
    Play(engageLeftLaserDuplicated);
    Play(engageRightLaserDuplicated);
    co_await RampLights(extraLeft, extraRight, 8, Rate(engageDuration), engageDuration);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence DynamicDoublePattern::Shoot() {
    co_await ShotStart(*this);
    Cannon* extra = duplicatedCannon.get();
    engine::GameObject* extraOrigin = ExtraShotOrigin(extra);
    PlaySfx(sfxShot, GameplaySfx::CannonShot);
    auto [extraLeftLaser, extraRightLaser] = ExtraLaserEffects(extra);
    Play(extraLeftLaser);
    Play(extraRightLaser);
    co_await engine::WaitSeconds{0.05};

    // Tracks with the extra cannon; the target stays reserved for the rest of the run.
    if ((extra = duplicatedCannon.get())) {
        const engine::Vec3 at = extra->transform().position();
        endPosition = FindNextPosition(PlayerPosition(at), at);
        Reserve(endPosition);
    }
    co_await LaserLoop({.rate = Rate(shootDuration),
                        .bound = 1,
                        .main = {cannonShoot, "DynamicDouble"},
                        .extra = {extraOrigin, "DynamicDoubleDuplicated"},
                        .onMiss = [this](float p) { MoveShooting(p); }});
    Stop(extraLeftLaser);
    Stop(extraRightLaser);
    ShotFinish(*this);
}

engine::Sequence DynamicDoublePattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 2, Rate(disengageDuration), disengageDuration);
    auto [extraLeft, extraRight] = ExtraLights(duplicatedCannon.get());
    co_await RampLights(extraLeft, extraRight, 2, Rate(disengageDuration), disengageDuration);
    // One second whatever moveDuration is.
    Cannon* extra = duplicatedCannon.get();
    const float r = Rate(moveDuration);
    co_await EaseTo(extra ? &extra->transform() : nullptr, transform().position(), r, r, moveDuration);
    if ((extra = duplicatedCannon.get())) ObjectPool::Recycle(*extra);
    duplicatedCannon = engine::Ref<Cannon>();
    ChangeAIState(AIState::Moving);
}
