#include "game/cannons/TopLaserPattern.h"

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/cannons/TopBoundary.h"
#include "game/presentation/EnvironmentManager.h"

using engine::Time;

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

engine::Sequence TopLaserPattern::Engage() {
    return BlinkingEngage(*this);
}

engine::Sequence TopLaserPattern::Shoot() {
    co_await ShotStart(*this);
    if (pointsShooting <= 5) ++pointsShooting;
    // 7, 14, ... 42 seconds: the object remembers its shots across pooling.
    const float length = 7.0f * static_cast<float>(pointsShooting);
    float p = 0;
    while (p < length) {
        p += Time::deltaTime;
        Blink(leftEngageLight, rightEngageLight);
        if (LaserHitsPlayer(cannonShoot)) {
            HitReport("Chasing");
            break;
        }
        co_await engine::NextFrame{};
    }
    ShotFinish(*this);
}

engine::Sequence TopLaserPattern::Disengage() {
    float p = 0;
    const float r = Rate((disengageDuration - 1) / 3);
    while (p < r) {
        p += Time::deltaTime * r;
        Blink(leftEngageLight, rightEngageLight);
        co_await engine::NextFrame{};
    }
    // A single shot, then it leaves.
    ChangeAIState(AIState::Disappearing);
}
