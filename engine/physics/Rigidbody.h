// SPDX-License-Identifier: MIT
#pragma once
// A moving body. Its shape is made of the non-trigger colliders on its object and below it
// (those whose attachedRigidbody is this body). Physics moves the object's transform after
// every step; moving the transform by hand teleports the body (keeping its velocity).
//
// Bodies never rotate (rotation is frozen, so a character stays upright), are never put to
// sleep, have no damping and do not bounce. A body with no collider still falls and moves,
// it just touches nothing.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    explicit Rigidbody(float mass = 1.0f) : mass(mass) {}
    ~Rigidbody() override;
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    // Kilograms; values that are not positive or not finite count as a very small mass.
    float mass;
    bool useGravity = true;
    // Moved only by its transform; pushes dynamic bodies out of its way, ignores forces,
    // gravity and static colliders. Becoming kinematic stops the body (velocity 0).
    bool isKinematic = false;
    // Off: the body's colliders neither collide nor report triggers (ray casts still see
    // them); the body keeps moving under gravity and forces.
    bool detectCollisions = true;

    Vec3 velocity() const { return velocity_; }
    // Ignored while kinematic, and for values that are not finite.
    void SetVelocity(Vec3 v);
    // A continuous force for the next physics step only: that step adds
    // force / mass × step length to the velocity. Several calls add up.
    void AddForce(Vec3 force);
    Vec3 pendingForce() const { return force_; }

    // Registration with the current PhysicsWorld; not meant to be overridden.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;
    Vec3 velocity_;
    Vec3 force_;
    PhysicsWorld* world_ = nullptr;
    void* slot_ = nullptr;  // the world's record of this body
};

}  // namespace engine
