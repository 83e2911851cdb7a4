// SPDX-License-Identifier: MIT
#include "game/cannons/ChasingPattern.h"

// Runs one chase cycle: a blinking slide to the player's height, a blinking engage, one laser
// loop, then a blinking cool-down that ends in Moving again.
void ChasingPattern::Awake() { SetCurrentLevel(1); }

void ChasingPattern::UpgradeLevel() {
    // Only level 1 has timings; the chase is as fast at every AI level.
    if (currentLevel == 1) SetTimings(2.0f, 1.0f, 2.0f, 1.5f);
}

engine::Sequence ChasingPattern::Move() {
    // Passed as a function, so the height is worked out when the helper calls it, not here.
    return BlinkingSlideTo([](const BaseAIPattern& self) { return self.PlayerPosition(self.transform().position()).y; },
                           *this);
}

engine::Sequence ChasingPattern::Engage() { return BlinkingEngage(*this); }

engine::Sequence ChasingPattern::Shoot() {
    co_await ShotStart(*this);
    co_await LaserLoop({.rate = 0.5f, .bound = 1, .main = {cannonShoot, "Chasing", rightLaser}, .blinking = this});
    ShotFinish(*this);
}

engine::Sequence ChasingPattern::Disengage() {
    co_await BlinkingCoolDown(*this);
    ChangeAIState(AIState::Moving);
}
