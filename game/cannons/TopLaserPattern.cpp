// SPDX-License-Identifier: MIT
#include "game/cannons/TopLaserPattern.h"

#include "engine/SceneManager.h"
#include "game/cannons/TopBoundary.h"
#include "game/presentation/EnvironmentManager.h"

namespace {
float TopBoundaryHeight() {
    if (auto* environment = EnvironmentManager::Instance()) return environment->GetPostionTopBoundary().y;
    // Without the scenery manager the boundary volume itself says where the top is.
    if (auto* boundary = engine::SceneManager::FindObjectOfType<TopBoundary>())
        return boundary->transform().position().y;
    return 0;
}
}  // namespace

void TopLaserPattern::Awake() { SetCurrentLevel(1); }

void TopLaserPattern::UpgradeLevel() {
    // Only level 1 has timings: the top laser is the same at every AI level.
    if (currentLevel == 1) SetTimings(2.0f, 1.0f, 2.0f, 1.5f);
}

engine::Sequence TopLaserPattern::Move() {
    return BlinkingSlideTo([](const BaseAIPattern&) { return TopBoundaryHeight() - 0.75f; }, *this);
}

engine::Sequence TopLaserPattern::Engage() { return BlinkingEngage(*this); }

engine::Sequence TopLaserPattern::Shoot() {
    co_await ShotStart(*this);
    if (pointsShooting <= 5) ++pointsShooting;
    // 7, 14, ... 42 seconds: the object remembers its shots across pooling.
    const float length = 7.0f * static_cast<float>(pointsShooting);
    co_await LaserLoop({.rate = 1, .bound = length, .main = {cannonShoot, "Chasing", rightLaser}, .blinking = this});
    ShotFinish(*this);
}

engine::Sequence TopLaserPattern::Disengage() {
    co_await BlinkingCoolDown(*this);
    // A single shot, then it leaves.
    ChangeAIState(AIState::Disappearing);
}
