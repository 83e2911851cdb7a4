// SPDX-License-Identifier: MIT
#include "game/cannons/StaticMultipleShooterAIPattern.h"

#include "engine/Resources.h"
#include "game/cannons/EnemyManager.h"

using engine::Vec3;

// Sinks to a fixed height, then builds a column out of its own cannon and up to eight copies of
// the template loaded here. Engage never changes the state, so the pattern rests in Engaging, and
// firstTimeCharging keeps later passes from building again. Shoot and Disengage fire nothing; they
// wait a frame and pass the state on, back to Engaging.
void StaticMultipleShooterAIPattern::Awake() {
    cannonTemplate = engine::Resources::Load<Cannon>("Templates/Cannon");
    movesToShoot = 1;
    firstTimeCharging = true;
    arrayCannons = {};
}

void StaticMultipleShooterAIPattern::UpgradeLevel() {
    switch (currentLevel) {
        case 1:
            SetTimings(0.9f, 1.5f, 2.0f, 1.5f);
            duplicatedCannonMinYPosition = 2.5f;
            duplicatedCannonMaxYPosition = 2.5f;
            break;
        case 2:
            SetTimings(1.5f, 1.0f, 1.5f, 1.0f);
            duplicatedCannonMinYPosition = 2.5f;
            duplicatedCannonMaxYPosition = 5.5f;
            break;
        case 3:
            SetTimings(1.0f, 0.5f, 1.0f, 0.5f);
            duplicatedCannonMinYPosition = 5.5f;
            duplicatedCannonMaxYPosition = 8.5f;
            break;
        default:
            // A level outside 1 to 3 leaves this pattern's timings alone and moves the whole
            // manager on a level, which dismisses its current wave.
            if (auto* enemies = EnemyManager::Instance()) enemies->SetCurrentLevel(enemies->CurrentLevel() + 1);
            break;
    }
}

engine::Sequence StaticMultipleShooterAIPattern::Move() {
    const Vec3 at = transform().position();
    co_await EaseTo(&transform(), {at.x, -11, at.z}, Rate(moveDuration), 1, moveDuration);
    CountMove(movesToShoot, 3);
}

engine::Sequence StaticMultipleShooterAIPattern::Engage() {
    if (!firstTimeCharging) co_return;  // the column stands: stay Engaging
    Cannon* base = gameObject().GetComponentInChildren<Cannon>();
    arrayCannons[0] = base ? base->SelfRef<Cannon>() : engine::Ref<Cannon>();
    for (size_t a = 1; base && cannonTemplate && a < arrayCannons.size(); ++a) {
        Cannon* previous = arrayCannons[a - 1].get();
        // Looked up again on every pass, because the slide below spans frames and a cannon may be
        // gone by then. The column then stays shorter.
        if (!previous || !(base = arrayCannons[0].get())) break;
        // A fresh copy each time, not one from the pool.
        Cannon* next =
            engine::Resources::Instantiate(*cannonTemplate, previous->transform().position(), engine::Quat::Identity());
        if (!next) break;
        arrayCannons[a] = next->SelfRef<Cannon>();
        next->gameObject().SetParent(&gameObject(), true);
        // Each copy starts at the one before it and slides to its own slot above the base: with
        // the base at y -11, copy 1 settles at -8 and copy 8 at 13.
        const Vec3 column = base->transform().position();
        co_await EaseTo(&next->transform(), {column.x, column.y + 3.0f * static_cast<float>(a), column.z},
                        Rate(moveDuration), 1, moveDuration);
    }
    firstTimeCharging = false;
}

engine::Sequence StaticMultipleShooterAIPattern::Shoot() {
    co_await engine::NextFrame{};
    ChangeAIState(AIState::Disengaging);
}

engine::Sequence StaticMultipleShooterAIPattern::Disengage() {
    co_await engine::NextFrame{};
    ChangeAIState(AIState::Engaging);
}
