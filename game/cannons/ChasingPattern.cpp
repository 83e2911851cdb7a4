#include "game/cannons/ChasingPattern.h"

#include "engine/Time.h"

using engine::Time;

void ChasingPattern::Awake() {
    currentLevel = 1;
    UpgradeLevel();
}

void ChasingPattern::UpgradeLevel() {
    // Only level 1 has timings; the chase is as fast at every AI level.
    if (currentLevel == 1) SetTimings(2.0f, 1.0f, 2.0f, 1.5f);
}

engine::Sequence ChasingPattern::Move() {
    return BlinkingSlideTo([](const BaseAIPattern& self) {
        return self.PlayerPosition(self.transform().position()).y;
    }, *this);
}

engine::Sequence ChasingPattern::Engage() {
    return BlinkingEngage(*this);
}

engine::Sequence ChasingPattern::Shoot() {
    co_await ShotStart(*this);
    float p = 0;
    while (p < 1) {
        p += Time::deltaTime * 0.5f;
        Blink(leftEngageLight, rightEngageLight);
        if (LaserHitsPlayer(cannonShoot)) {
            HitReport("Chasing");
            break;
        }
        co_await engine::NextFrame{};
    }
    ShotFinish(*this);
}

engine::Sequence ChasingPattern::Disengage() {
    float p = 0;
    const float r = Rate((disengageDuration - 1) / 3);
    while (p < r) {
        p += Time::deltaTime * r;
        Blink(leftEngageLight, rightEngageLight);
        co_await engine::NextFrame{};
    }
    ChangeAIState(AIState::Moving);
}
