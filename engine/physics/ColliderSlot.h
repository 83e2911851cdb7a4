// SPDX-License-Identifier: MIT
#pragma once
// The physics world's record of one collider (internal to engine/physics) and the exact tests
// on its shape at its pose: whether two overlap, where a ray enters one, the box around one.
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/BlockPool.h"
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SweepList.h"

namespace engine {

class GameObject;
class Transform;
struct BodySlot;

inline Vec3 AxisVector(int axis) { return axis == 0 ? Vec3{1, 0, 0} : (axis == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1}); }

// Where a collider is: the world centre of its shape, its world rotation, the product of the
// scales above it (the shape's size follows it) and the body it moves with.
struct Place {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    BodySlot* body = nullptr;
};

// The world's record of one collider: its Bullet object (a static solid collides with
// bodies through it), its entry in the sweep list, its shape in world units and the pose it
// was last given.
struct ColliderSlot {
    // Colliders come and go with the objects a scene recycles: slots are the block pool's.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* slot, std::size_t size) noexcept { BlockPool::Give(slot, size); }

    // What every sync reads first, together: most colliders stop there.
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, kept to spare the walk to it
    // The place last found, and what it was found from: the transform's world version, the
    // collider's centre and the world's set of bodies. While they hold, it is still right.
    std::uint64_t placeVersion = 0;
    std::uint64_t placeBodies = 0;
    Vec3 placeCenter;
    float input[7] = {};  // scale and shape fields the dims were made from
    bool isTrigger = false;
    bool posed = false;
    std::uint32_t layerBit = 1;

    std::uint64_t serial = 0;        // registration order; identifies pairs
    size_t index = 0;                // in Impl::colliders
    size_t sweepIndex = kNotListed;  // in Impl::sweep, once posed
    std::unique_ptr<btConvexInternalShape> shape;
    ColliderShape kind = ColliderShape::Sphere;
    float dims[3] = {-1, -1, -1};  // sphere r | box half extents | capsule r, half segment
    int axis = 1;
    enum class Role { None, Static, QueryOnly } role = Role::None;  // Static: a solid, no body
    bool inSimulation = false;                                      // a static solid near a body, in Bullet's world
    size_t nearIndex = 0;                                           // in Impl::nearStatics
    std::uint64_t wanted = 0;                                       // last step a body was near it
    Vec3 position;                                                  // world centre of the shape
    Quat rotation;
    BodySlot* body = nullptr;          // the body it moves with
    GameObject* bodyObject = nullptr;  // the body's object, when it is not the collider's own
    BodySlot* partOf = nullptr;        // the body whose shape it is part of (non-triggers)
    // Pose in partOf's frame; identity until the first sync places it (btTransform's own
    // default leaves it unset).
    btTransform local = btTransform::getIdentity();
    Place place;
    bool participates = false;  // in this step's trigger pass
    // Moved, reshaped, re-attached or joined/left the trigger pass since the last one: its
    // pairs are tested again; pairs of two unchanged colliders keep their last result. A
    // changed collider is in Impl::changedSlots.
    bool changed = true;
    btCollisionObject object;

    // The pose as Bullet takes it. Written into `object` only where Bullet reads it (a static
    // solid in the simulation); the body's shape and the general overlap test make it here.
    btTransform BulletPose() const {
        return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                           btVector3(position.x, position.y, position.z));
    }

    Vec3 SegmentHalf() const { return rotation * (AxisVector(axis) * dims[1]); }
};

// Touching counts as overlapping.
bool ShapesOverlap(const ColliderSlot& a, const ColliderSlot& b);
// Ray (origin o, unit direction d) against one collider: the entry distance and normal. A ray
// starting inside the volume does not hit it.
bool RayHitsShape(const ColliderSlot& s, Vec3 o, Vec3 d, float& t, Vec3& n);
// Half the size of the box around a turned box, along each world axis.
Vec3 TurnedBoxExtents(const ColliderSlot& s);
// Half the size of the box around the shape at its pose, along each world axis. Inline: out
// of line, the vector comes back in two registers that the caller stores and reads back in
// other halves, which stalls.
inline Vec3 ShapeExtents(const ColliderSlot& s) {
    switch (s.kind) {
        case ColliderShape::Sphere: return {s.dims[0], s.dims[0], s.dims[0]};
        case ColliderShape::Capsule: {
            const Vec3 h = s.SegmentHalf();
            const float r = s.dims[0];
            return {std::fabs(h.x) + r, std::fabs(h.y) + r, std::fabs(h.z) + r};
        }
        case ColliderShape::Box: break;
    }
    const Quat q = s.rotation;
    if (q.x == 0 && q.y == 0 && q.z == 0) return {s.dims[0], s.dims[1], s.dims[2]};
    return TurnedBoxExtents(s);
}

}  // namespace engine
