// SPDX-License-Identifier: MIT
#include "game/cannons/RecycleCannons.h"

#include "engine/GameObject.h"
#include "game/cannons/BaseAIPattern.h"
#include "game/core/ObjectPool.h"

void RecycleCannons::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("CannonShoot")) return;
    engine::GameObject* root = other.gameObject().parent();
    if (!root) return;
    // The cannon stays in the live list until the next level change clears it. The pattern
    // recycles itself, so a double takes its extra cannon back to the pool as well.
    auto* pattern = root->GetComponent<BaseAIPattern>();
    if (pattern && pattern->RecycledByVolume()) pattern->Recycle();
}
