// SPDX-License-Identifier: MIT
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// One NaN or infinite component rejects the whole vector.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::~Rigidbody() {
    // Still null if the body was never enabled, so there is no world to leave.
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetVelocity(Vec3 v) {
    // A velocity refused here is dropped, not kept for when the body turns dynamic.
    if (isKinematic || !Finite(v)) return;
    velocity_ = v;
}

void Rigidbody::AddForce(Vec3 force) {
    if (!Finite(force)) return;
    // Adds up even while kinematic, unlike SetVelocity: (2,0,0) then (0,3,0) leaves (2,3,0)
    // pending.
    force_ += force;
}

void Rigidbody::OnEnable() { context().Get<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
