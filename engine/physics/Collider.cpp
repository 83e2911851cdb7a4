// SPDX-License-Identifier: MIT
#include "engine/physics/Collider.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Enters the collider into the context's PhysicsWorld when it is enabled and takes it out through
// world_ when it is disabled, destroyed or deleted; a null world_ turns a removal into a no-op.
Collider::~Collider() {
    if (world_) world_->Remove(*this, true);
}

void Collider::OnEnable() { context().Get<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (IsDestroyed()) return nullptr;
    // A disabled or inactive body is passed over, so one further up can take its place.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

}  // namespace engine
