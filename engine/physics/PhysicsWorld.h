// SPDX-License-Identifier: MIT
#pragma once
// The 3D physics of one game: bodies, static and moving colliders, triggers and ray casts,
// run by the frame loop through PhysicsStepper (loop.SetPhysics(&world)).
//
// Each context holds one world; colliders and bodies join their scene's context's world
// when they are enabled and leave it when disabled or destroyed.
//
// Each step: (1) every collider and body takes its pose from its transform (objects moved
// by hand take part at their new place; kinematic bodies follow; a dynamic body moved by
// hand is teleported), (2) gravity and the forces added since the last step act and the
// simulation advances by exactly one step of the given length, (3) dynamic bodies write
// their new positions to their transforms, (4) trigger overlaps are delivered: pairs where
// at least one collider is a trigger, whether or not either has a body. OnTriggerEnter on
// the first step a pair overlaps, OnTriggerStay on each following step while it does,
// OnTriggerExit on the step it stops or one of them is removed (disabled, deactivated,
// destroyed, or its body's collisions switched off). Every active component of both
// objects hears about it, each given the other collider (and so does the object of the
// collider's body, when that is another object). Colliders on one object, or moving with
// one body, never pair. Within a step exits come first, then enters, then stays; a callback
// may disable, destroy or move anything: what it changes shows at the next step, and a
// destroyed collider stays readable until its exit has been delivered.
//
// Static solids (colliders without a body) collide with dynamic bodies, never with each
// other or with kinematic bodies. Touching counts as overlapping.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/FrameLoop.h"
#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;          // world position where the ray meets the collider's surface
    float distance = 0;  // from the ray's origin to `point`
    Vec3 normal;         // surface normal at `point`, unit length, facing the ray
};

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kIgnoreRaycastLayer = 2;
// All layers but kIgnoreRaycastLayer: what "the default layers" means to ray casts.
constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

class PhysicsWorld final : public PhysicsStepper {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 g);  // ignored when not finite

    void StepPhysics(float dt) override;

    // The closest collider along the ray within maxDistance whose layer is in layerMask
    // (triggers only when hitTriggers). Colliders whose volume contains the origin are not
    // hit. Sees every collider at its transform's current place, even between steps: each
    // cast first brings up to date the colliders in its layers whose transforms (or fields)
    // changed since the last sync; the others cost a comparison or two. An empty result for
    // a zero or non-finite direction, or a maxDistance that is not positive.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    int colliderCount() const;  // colliders taking part
    int bodyCount() const;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& c);
    // `dying`: called from the collider's destructor, when it can no longer be reported.
    void Remove(Collider& c, bool dying = false);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void DetachAll();

    Vec3 gravity_ = kDefaultGravity;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
