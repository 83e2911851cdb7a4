// SPDX-License-Identifier: MIT
#include "game/pickups/BasePowerup.h"

#include "engine/Context.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/pickups/Star.h"

// Runs a clock from each enabling that sends a Star back to its pool; without a Star it only
// counts.
void BasePowerup::HandleOnChangeState(GameState) {}

void BasePowerup::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
}

void BasePowerup::OnEnable() {
    timer = 0;
    activationPending = false;
}

void BasePowerup::Update() {
    timer += context().time.deltaTime;
    // The clock runs on while activationPending holds, so recycling follows on the first Update
    // after it clears.
    if (timer < timeToPool || activationPending) return;
    if (auto* star = gameObject().GetComponent<Star>()) ObjectPool::Recycle(*star);
}
