// SPDX-License-Identifier: MIT
#include "game/cannons/TopBoundary.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/core/GameTrace.h"
#include "game/core/ObjectPool.h"

void TopBoundary::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (isTouched) {
        TopLaserPattern* laser = summoned.get();
        if (laser && laser->gameObject().activeInHierarchy()) return;
        // The pilot stayed through the laser's shot: it comes again after another count.
        countTime = 0;
        isTouched = false;
        summoned = nullptr;
    }
    countTime += context().time.deltaTime;
    if (countTime < countTimeLimit) return;
    const int i = context().random.Range(0, 2);
    // Not added to the live wave: level changes never dismiss it, it leaves after its shot.
    EnemyManager* enemies = EnemyManager::Instance();
    if (TopLaserPattern* topLaser = enemies ? enemies->GetTopLaserCannon() : nullptr) {
        TopLaserPattern* spawned = ObjectPool::Spawn(*topLaser, enemies->SpawnPosition(i), engine::Quat::Identity());
        summoned = spawned ? spawned->SelfRef<TopLaserPattern>() : engine::Ref<TopLaserPattern>();
        GameTrace::Emit("top_laser");
    }
    isTouched = true;
}

// Whatever leaves, the pilot or not, the count starts again.
void TopBoundary::OnTriggerExit(engine::Collider&) {
    countTime = 0;
    isTouched = false;
    summoned = nullptr;
}
