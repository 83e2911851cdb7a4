/*
 * Recognises a cannon by the CannonShoot tag on the collider that enters, then tries the five wave
 * patterns on its parent and recycles the first one found.
 */
#include "game/cannons/RecycleCannons.h"

#include "engine/GameObject.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/core/ObjectPool.h"

void RecycleCannons::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("CannonShoot")) return;
    // The pattern is looked for on the direct parent alone, so the tagged collider must sit
    // exactly one level below the cannon's root.
    engine::GameObject* root = other.gameObject().parent();
    if (!root) return;
    // The cannon stays in the live list until the next level change clears it.
    if (auto* s = root->GetComponent<StaticPattern>()) ObjectPool::Recycle(*s);
    else if (auto* sd = root->GetComponent<StaticDoublePattern>()) ObjectPool::Recycle(*sd);
    else if (auto* d = root->GetComponent<DynamicPattern>()) ObjectPool::Recycle(*d);
    else if (auto* dd = root->GetComponent<DynamicDoublePattern>()) ObjectPool::Recycle(*dd);
    else if (auto* c = root->GetComponent<ChasingPattern>()) ObjectPool::Recycle(*c);
}
