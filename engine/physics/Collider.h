// SPDX-License-Identifier: MIT
#pragma once
// Collision volumes. A collider on an object without a rigidbody is static scenery (or a
// static trigger) that still follows its transform: moving the object moves the volume, and
// physics picks the new place up at the next step or ray cast. A collider on an object with
// a Rigidbody (or below one) moves with that body.
//
// A collider takes part in physics while it is enabled and its object is active; disabling
// it, deactivating or destroying the object removes it, and any trigger it was overlapping
// reports the exit at the next physics step.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

enum class ColliderShape { Sphere, Box, Capsule };

class Collider : public Component {
public:
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    // A trigger reports overlaps through OnTriggerEnter/Stay/Exit and never pushes bodies.
    bool isTrigger = false;
    // 0..31, tested against ray-cast layer masks; a value out of range counts as layer 0.
    int layer = 0;
    // Centre of the shape in the object's local space (scaled with the object).
    Vec3 center;

    ColliderShape shape() const { return shape_; }
    // The body this collider moves with: a Rigidbody on its own object or the nearest one
    // above it, enabled and active; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    // Registration with the current PhysicsWorld; not meant to be overridden.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    explicit Collider(ColliderShape shape) : shape_(shape) {}

private:
    friend class PhysicsWorld;
    // IsDestroyed() without its two virtual calls, for the world's check of every collider at
    // every sync: destroyed itself, or its object is (an object's state is Object's flag).
    bool Gone() const;
    ColliderShape shape_;
    PhysicsWorld* world_ = nullptr;
    void* slot_ = nullptr;  // the world's record of this collider
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(ColliderShape::Sphere), radius(radius) {
        this->center = center;
    }
    // Scaled by the largest of the object's world scale components.
    float radius;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : Collider(ColliderShape::Box), size(size) {
        this->center = center;
    }
    // Full edge lengths along the object's local axes, scaled with the object.
    Vec3 size;
};

class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = Y, Vec3 center = {})
        : Collider(ColliderShape::Capsule), radius(radius), height(height), direction(direction) {
        this->center = center;
    }
    float radius;
    // Total length along `direction`, end caps included; a height below 2 × radius makes a
    // sphere.
    float height;
    int direction;  // local axis: X, Y or Z
};

}  // namespace engine
