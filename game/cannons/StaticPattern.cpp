#include "game/cannons/StaticPattern.h"

#include "engine/Time.h"

using engine::Time;

void StaticPattern::Awake() { SetCurrentLevel(1); }

void StaticPattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1: SetTimings(2.0f, 1.5f, 2.0f, 1.5f); SetMoves(0); break;
        case 2: SetTimings(1.0f, 1.0f, 1.0f, 1.0f); SetMoves(1); break;
        case 3: SetTimings(0.8f, 0.8f, 0.8f, 0.3f); SetMoves(2); break;
        case 4: SetTimings(0.5f, 0.5f, 0.5f, 0.3f); SetMoves(3); break;
        default: break;
    }
}

engine::Sequence StaticPattern::Move() {
    endPosition = FindNextPosition();
    Reserve(endPosition);
    co_await EaseTo(&transform(), endPosition, Rate(moveDuration), 1, moveDuration);
    Release(endPosition);
    if (countMovesToShoot != 0) {
        --countMovesToShoot;  // still Moving: the phase loop runs another move
        co_return;
    }
    countMovesToShoot = movesToShoot;
    ChangeAIState(AIState::Engaging);
}

engine::Sequence StaticPattern::Engage() {
    PlaySfx(sfxEngage, GameplaySfx::CannonLightsUp);
    Play(engageLeftLaser);
    Play(engageRightLaser);
    co_await RampLights(leftEngageLight, rightEngageLight, 8, Rate(moveDuration), moveDuration);
    ChangeAIState(AIState::Shooting);
}

engine::Sequence StaticPattern::Shoot() {
    co_await ShotStart(*this);
    // Two seconds whatever shootDuration says.
    float p = 0;
    while (p < 1) {
        p += Time::deltaTime * 0.5f;
        if (LaserHitsPlayer(cannonShoot)) {
            HitReport("Static");
            break;
        }
        co_await engine::NextFrame{};
    }
    ShotFinish(*this);
}

engine::Sequence StaticPattern::Disengage() {
    co_await RampLights(leftEngageLight, rightEngageLight, 1, Rate(disengageDuration), disengageDuration);
    ChangeAIState(AIState::Moving);
}
