// SPDX-License-Identifier: MIT
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerPass.h"

namespace engine {

namespace {

// Every collider sits in a sweep list of our own, used by ray casts, the trigger pass and
// to find the static solids near each dynamic body; the simulation (Bullet's world) holds
// only the bodies and those nearby static solids. Scenery that moves every step, far from
// every body, then never touches the simulation's broadphase and its pair search.
constexpr int kGroupDynamic = 1;
constexpr int kGroupStatic = 2;
constexpr int kGroupKinematic = 4;
// Added to every bound in the sweep list, so that rounding never keeps apart two shapes the
// exact tests find touching (plus a share of the coordinates' size, for far-off places).
constexpr float kBoundsPad = 1e-4f;
constexpr float kBoundsPadShare = 1e-6f;
// How close a static solid must come to a dynamic body (beyond the body's motion in the
// step) to join the simulation.
constexpr float kNearMargin = 0.5f;

// Longer rays than this are cut: nothing in a game scene is further away, and the
// broadphase's ray walk needs finite end points.
constexpr float kMaxRayLength = 1e7f;
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(Quat q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

float Extent(float v) { return Finite(v) ? std::max(std::fabs(v), kMinExtent) : kMinExtent; }
float AxisOf(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Bitwise, so that a NaN size reads as unchanged rather than rebuilt every step. Value by
// value: a memcmp of the freshly written array stalls on reading back what was just stored.
template <size_t N>
bool SameBits(const float (&a)[N], const float* b) {
    for (size_t i = 0; i < N; ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

// A hint to bring the line at `p` into the cache. Written out for x86: GCC drops its
// __builtin_prefetch of an address it had to load.
inline void PrefetchLine(const void* p) {
#if defined(__GNUC__) && defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}

}  // namespace

struct BodySlot {
    explicit BodySlot(Rigidbody& b)
        : body(&b), object(&b.gameObject()), rb(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound)) {
        rb.setDamping(0, 0);
        rb.setAngularFactor(0);
        rb.setSleepingThresholds(0, 0);
        rb.setRestitution(0);
        rb.setActivationState(DISABLE_DEACTIVATION);
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setUserIndex(0);
    }
    Rigidbody* body;
    const GameObject* object;
    size_t index = 0;
    btCompoundShape compound{false, 0};
    btRigidBody rb;
    bool inWorld = false;
    bool kinematic = false;
    bool collides = true;
    float mass = 1;
    Vec3 position;
    Quat rotation;
    bool posed = false;
    std::vector<ColliderSlot*> parts;
    bool partsDirty = false;
};

// Bullet's own allocations (shapes, broad-phase proxies and tree nodes, its arrays) come from
// the block pool, so a body or collider that comes and goes in play costs no heap allocation.
// Bullet's free does not say the size, so each block starts with it.
struct BulletMemory {
    static constexpr std::size_t kHeader = 16;  // keeps the alignment the pool gives

    static void* Allocate(std::size_t size) {
        auto* block = static_cast<char*>(BlockPool::Take(size + kHeader));
        *reinterpret_cast<std::size_t*>(block) = size + kHeader;
        return block + kHeader;
    }
    static void Free(void* memory) {
        if (!memory) return;
        char* block = static_cast<char*>(memory) - kHeader;
        BlockPool::Give(block, *reinterpret_cast<std::size_t*>(block));
    }
    // Set before Bullet makes anything: the first world's own members are Bullet's first
    // allocations, and each must be freed by the allocator that made it.
    BulletMemory() {
        static const bool set = (btAlignedAllocSetCustom(Allocate, Free), true);
        (void)set;
    }
};

struct PhysicsWorld::Impl {
    static btDefaultCollisionConstructionInfo ConstructionInfo() {
        btDefaultCollisionConstructionInfo info;
        // A game scene has a handful of contacts; the default pools are sized for thousands.
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    Impl() : config(ConstructionInfo()) {
        world.setForceUpdateAllAabbs(false);
        broadphase.m_deferedcollide = true;
        world.setGravity(btVector3(0, 0, 0));  // each body gets its own, see StepPhysics
    }

    BulletMemory memory;  // first: before any member that allocates
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    SweepList<ColliderSlot> sweep;  // every posed collider

    std::vector<ColliderSlot*> colliders;  // owned
    std::vector<BodySlot*> bodies;         // owned
    std::uint64_t nextSerial = 1;
    // Changes whenever a body comes or goes: which body a collider moves with may change.
    std::uint64_t bodySet = 1;
    bool stepping = false;

    TriggerPass triggers;
    std::vector<ColliderSlot*> changedSlots;  // those changed since the last trigger pass
    std::vector<ColliderSlot*> nearStatics;
    std::uint64_t stamp = 0;
    float gravityLength = 0;

    ~Impl() {
        for (ColliderSlot* s : colliders) {
            if (s->inSimulation) world.removeCollisionObject(&s->object);
            delete s;
        }
        for (BodySlot* b : bodies) {
            if (b->inWorld) world.removeRigidBody(&b->rb);
            delete b;
        }
    }

    void MarkChanged(ColliderSlot& s) {
        if (s.changed) return;
        s.changed = true;
        changedSlots.push_back(&s);
    }

    // --- bodies --------------------------------------------------------------------------

    // Where a collider is, from its transform's kept world pose, and the nearest body above
    // it (a walk up the parents only while there are bodies to look for). Written into
    // `place` field by field: a place built aside and copied in whole stalls on reading back
    // what was just stored.
    void Locate(const Collider& c, Place& place) const {
        const Transform& t = c.transform();
        place.position = t.TransformPoint(c.center);
        place.rotation = t.rotation();
        const Vec3 scale = t.worldScale();
        place.scale = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
        place.body = nullptr;
        if (bodies.empty()) return;
        for (const GameObject* o = &c.gameObject(); o; o = o->parent())
            for (BodySlot* b : bodies)
                if (b->object == o) {
                    place.body = b;
                    return;
                }
    }

    void SyncBody(BodySlot& b) {
        Rigidbody& body = *b.body;
        const bool kinematic = body.isKinematic;
        const bool collides = body.detectCollisions;
        const float mass = Finite(body.mass) && body.mass > 1e-7f ? body.mass : 1e-7f;
        if (!b.inWorld || kinematic != b.kinematic || collides != b.collides) {
            if (b.inWorld) world.removeRigidBody(&b.rb);
            if (kinematic) {
                b.rb.setMassProps(0, btVector3(0, 0, 0));
                b.rb.setCollisionFlags(b.rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                body.velocity_ = {};
            } else {
                b.rb.setCollisionFlags(b.rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
                b.rb.setMassProps(mass, btVector3(0, 0, 0));
            }
            b.rb.setLinearVelocity(btVector3(0, 0, 0));
            b.rb.setAngularVelocity(btVector3(0, 0, 0));
            int group = kinematic ? kGroupKinematic : kGroupDynamic;
            int mask = kinematic ? kGroupDynamic : (kGroupDynamic | kGroupStatic | kGroupKinematic);
            if (!collides) group = mask = 0;
            world.addRigidBody(&b.rb, group, mask);
            b.rb.forceActivationState(DISABLE_DEACTIVATION);
            if (b.inWorld && collides != b.collides)
                for (ColliderSlot* s : colliders)
                    if (s->body == &b) MarkChanged(*s);
            b.inWorld = true;
            b.kinematic = kinematic;
            b.collides = collides;
            b.mass = mass;
            b.posed = false;
        } else if (!kinematic && mass != b.mass) {
            b.rb.setMassProps(mass, btVector3(0, 0, 0));
            b.mass = mass;
        }
        const Transform& t = body.transform();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        if ((!b.posed || !(p == b.position) || !(q == b.rotation)) && Finite(p) && Finite(q)) {
            const btTransform pose(ToBt(q), ToBt(p));
            b.rb.setWorldTransform(pose);
            // A kinematic body keeps its previous pose here so that the step can derive the
            // velocity it pushes with; anything else is a teleport.
            if (!b.posed || !kinematic) b.rb.setInterpolationWorldTransform(pose);
            b.position = p;
            b.rotation = q;
            b.posed = true;
        }
    }

    void RebuildShape(BodySlot& b) {
        while (b.compound.getNumChildShapes() > 0)
            b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
        for (ColliderSlot* part : b.parts) b.compound.addChildShape(part->local, part->shape.get());
        b.partsDirty = false;
    }

    void Detach(ColliderSlot& s) {
        if (!s.partOf) return;
        std::erase(s.partOf->parts, &s);
        RebuildShape(*s.partOf);
        s.partOf = nullptr;
    }

    // --- colliders -----------------------------------------------------------------------

    bool BuildShape(ColliderSlot& s, const Collider& c, Vec3 scale) {
        // The inputs as the game left them: the scale, then the shape fields.
        float input[7] = {scale.x, scale.y, scale.z};
        float fields[4];
        ShapeFields(c, fields);
        std::copy(fields, fields + 4, input + 3);
        if (s.shape && SameBits(input, s.input)) return false;
        std::memcpy(s.input, input, sizeof input);

        float dims[3] = {0, 0, 0};
        int axis = 1;
        switch (c.shape()) {
            case ColliderShape::Sphere: {
                const auto& sphere = static_cast<const SphereCollider&>(c);
                dims[0] = Extent(sphere.radius * std::max({scale.x, scale.y, scale.z}));
                break;
            }
            case ColliderShape::Box: {
                const Vec3 size = static_cast<const BoxCollider&>(c).size;
                dims[0] = Extent(size.x * scale.x * 0.5f);
                dims[1] = Extent(size.y * scale.y * 0.5f);
                dims[2] = Extent(size.z * scale.z * 0.5f);
                break;
            }
            case ColliderShape::Capsule: {
                const auto& capsule = static_cast<const CapsuleCollider&>(c);
                axis = capsule.direction >= 0 && capsule.direction <= 2 ? capsule.direction : 1;
                const float across = std::max(AxisOf(scale, (axis + 1) % 3), AxisOf(scale, (axis + 2) % 3));
                const float r = Extent(capsule.radius * across);
                const float h = Extent(capsule.height * AxisOf(scale, axis));
                dims[0] = r;
                dims[1] = std::max(0.0f, h * 0.5f - r);
                break;
            }
        }
        if (s.shape && s.kind == c.shape() && s.axis == axis && dims[0] == s.dims[0] && dims[1] == s.dims[1] &&
            dims[2] == s.dims[2])
            return false;
        s.kind = c.shape();
        s.axis = axis;
        std::copy(dims, dims + 3, s.dims);
        switch (s.kind) {
            case ColliderShape::Sphere: s.shape = std::make_unique<btSphereShape>(dims[0]); break;
            case ColliderShape::Box: {
                auto box = std::make_unique<btBoxShape>(btVector3(dims[0], dims[1], dims[2]));
                box->setMargin(std::min(kBoxMargin, 0.25f * std::min({dims[0], dims[1], dims[2]})));
                s.shape = std::move(box);
                break;
            }
            case ColliderShape::Capsule:
                if (axis == 0)
                    s.shape = std::make_unique<btCapsuleShapeX>(dims[0], 2 * dims[1]);
                else if (axis == 2)
                    s.shape = std::make_unique<btCapsuleShapeZ>(dims[0], 2 * dims[1]);
                else
                    s.shape = std::make_unique<btCapsuleShape>(dims[0], 2 * dims[1]);
                break;
        }
        return true;
    }

    void EnterSimulation(ColliderSlot& s) {
        s.object.setWorldTransform(s.BulletPose());
        world.addCollisionObject(&s.object, kGroupStatic, kGroupDynamic);
        // Static objects are left out of the per-step bounds update; the sync moves them.
        s.object.forceActivationState(ISLAND_SLEEPING);
        s.inSimulation = true;
        s.nearIndex = nearStatics.size();
        nearStatics.push_back(&s);
    }

    void LeaveSimulation(ColliderSlot& s) {
        if (!s.inSimulation) return;
        world.removeCollisionObject(&s.object);
        nearStatics[s.nearIndex] = nearStatics.back();
        nearStatics[s.nearIndex]->nearIndex = s.nearIndex;
        nearStatics.pop_back();
        s.inSimulation = false;
    }

    // Puts the static solids near each dynamic body into the simulation for this step and
    // takes out those no body is near any more.
    void GatherNearStatics(float dt) {
        ++stamp;
        for (BodySlot* b : bodies) {
            if (b->kinematic || !b->collides) continue;
            SweepList<ColliderSlot>::Box near;
            bool placed = false;
            for (const ColliderSlot* part : b->parts) {
                if (!sweep.Listed(*part)) continue;
                const auto& box = sweep.BoxOf(*part);
                for (int k = 0; k < 3; ++k) {
                    near.lo[k] = placed ? std::min(near.lo[k], box.lo[k]) : box.lo[k];
                    near.hi[k] = placed ? std::max(near.hi[k], box.hi[k]) : box.hi[k];
                }
                placed = true;
            }
            if (!placed) continue;
            const Rigidbody& body = *b->body;
            const float accel = body.force_.Length() / b->mass + gravityLength;
            const float reach = (body.velocity_.Length() + accel * dt) * dt + kNearMargin;
            if (!Finite(reach)) continue;
            for (int k = 0; k < 3; ++k) {
                near.lo[k] -= reach;
                near.hi[k] += reach;
            }
            sweep.ForEachOverlapping(near, [&](ColliderSlot& c) {
                if (c.role != ColliderSlot::Role::Static) return;
                c.wanted = stamp;
                if (!c.inSimulation) EnterSimulation(c);
            });
        }
        for (size_t i = 0; i < nearStatics.size();) {
            if (nearStatics[i]->wanted == stamp) {
                ++i;
                continue;
            }
            LeaveSimulation(*nearStatics[i]);
        }
    }

    // No two things in the simulation could touch this step: no static solid is near a body,
    // and at most one body that collides has a shape, or none of them is dynamic.
    bool NothingCanTouch() const {
        if (!nearStatics.empty()) return false;
        int dynamic = 0, kinematic = 0;
        for (const BodySlot* b : bodies) {
            if (!b->inWorld || !b->collides || b->parts.empty()) continue;
            ++(b->kinematic ? kinematic : dynamic);
        }
        return dynamic == 0 || (dynamic == 1 && kinematic == 0);
    }

    // The step of a simulation where nothing touches, without its search for contacts: the
    // motion of every body as Bullet's own step makes it (gravity joins the forces, the solver
    // adds their impulse to the velocity, the body moves by that velocity; kinematic bodies
    // note the pose they push from).
    void MoveAlone(float dt) {
        for (BodySlot* b : bodies) {
            if (!b->inWorld) continue;
            btRigidBody& rb = b->rb;
            if (b->kinematic) {
                rb.saveKinematicState(dt);
                continue;
            }
            rb.applyGravity();
            rb.applyDamping(dt);
            rb.setLinearVelocity(rb.getLinearVelocity() + rb.getTotalForce() * rb.getInvMass() * dt);
            btTransform moved;
            rb.predictIntegratedTransform(dt, moved);
            rb.proceedToTransform(moved);
            rb.clearForces();
        }
    }

    void PlaceInBroadphase(ColliderSlot& s, ColliderSlot::Role role) {
        LeaveSimulation(s);
        s.object.setCollisionShape(s.shape.get());
        s.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        s.object.setRestitution(0);
        s.object.setUserPointer(&s);
        s.role = role;
        MarkChanged(s);
    }

    void Pose(ColliderSlot& s, const Place& place, bool force) {
        const Vec3 p = place.position;
        const Quat q = place.rotation;
        if (!force && s.posed && p == s.position && q == s.rotation) return;
        if (!Finite(p) || !Finite(q)) return;
        s.position = p;
        s.rotation = q;
        s.posed = true;
        MarkChanged(s);
        const Vec3 extent = ShapeExtents(s);
        const float pad = kBoundsPad + kBoundsPadShare * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        // Written in place, value by value: a box built aside and copied in whole stalls on
        // reading back what was just stored.
        const float px = extent.x + pad, py = extent.y + pad, pz = extent.z + pad;
        auto& box = sweep.Listed(s) ? sweep.Reshape(s) : sweep.Insert(s);
        box.lo[0] = p.x - px;
        box.lo[1] = p.y - py;
        box.lo[2] = p.z - pz;
        box.hi[0] = p.x + px;
        box.hi[1] = p.y + py;
        box.hi[2] = p.z + pz;
        if (s.inSimulation) {
            s.object.setWorldTransform(s.BulletPose());
            world.updateSingleAabb(&s.object);
        }
    }

    // Walks the collider's place out again when something it depends on changed; true then.
    bool Relocate(ColliderSlot& s) const {
        const Collider& c = *s.collider;
        const std::uint64_t version = s.transform->worldVersion();
        if (version == s.placeVersion && s.placeBodies == bodySet && c.center == s.placeCenter) return false;
        Locate(c, s.place);
        s.placeVersion = version;
        s.placeCenter = c.center;
        s.placeBodies = bodySet;
        return true;
    }

    // The shape fields as the game left them, as BuildShape keeps them after the scale.
    static void ShapeFields(const Collider& c, float (&fields)[4]) {
        fields[1] = fields[2] = 0;
        switch (c.shape()) {
            case ColliderShape::Sphere: fields[0] = static_cast<const SphereCollider&>(c).radius; break;
            case ColliderShape::Box: {
                const Vec3 size = static_cast<const BoxCollider&>(c).size;
                fields[0] = size.x;
                fields[1] = size.y;
                fields[2] = size.z;
                break;
            }
            case ColliderShape::Capsule: {
                const auto& capsule = static_cast<const CapsuleCollider&>(c);
                fields[0] = capsule.radius;
                fields[1] = capsule.height;
                fields[2] = static_cast<float>(capsule.direction);
                break;
            }
        }
        fields[3] = static_cast<float>(c.shape());
    }

    // What most colliders find at most syncs: the same place (so the same scale), kind and
    // shape fields as the last sync left them. Their pose, entry and part of the body's shape
    // are still right then (the body's own moves move the collider's transform). Kept apart
    // from the rest of the sync, so that this is all they cost.
    bool Unchanged(ColliderSlot& s) const {
        const Collider& c = *s.collider;
        if (!s.shape || c.isTrigger != s.isTrigger || s.placeBodies != bodySet || !(c.center == s.placeCenter) ||
            s.transform->worldVersion() != s.placeVersion)
            return false;
        float fields[4];
        ShapeFields(c, fields);
        return SameBits(fields, s.input + 3);
    }

    void SyncCollider(ColliderSlot& s) {
        Collider& c = *s.collider;
        const bool trigger = c.isTrigger;
        const bool moved = Relocate(s);
        const GameObject& obj = c.gameObject();
        const Place& place = s.place;
        const Vec3 scale = place.scale;
        const bool reshaped = BuildShape(s, c, scale);
        if (!moved && !reshaped && trigger == s.isTrigger) return;
        BodySlot* body = place.body;
        const auto role = trigger || body ? ColliderSlot::Role::QueryOnly : ColliderSlot::Role::Static;
        if (trigger != s.isTrigger) MarkChanged(s);
        s.isTrigger = trigger;
        if (body != s.body) MarkChanged(s);
        s.body = body;
        s.bodyObject = body && &body->body->gameObject() != &obj ? &body->body->gameObject() : nullptr;
        if (reshaped || role != s.role) PlaceInBroadphase(s, role);
        Pose(s, place, reshaped);

        BodySlot* partOf = trigger ? nullptr : body;
        if (partOf != s.partOf || (reshaped && partOf)) {
            Detach(s);
            if (partOf) {
                s.partOf = partOf;
                partOf->parts.push_back(&s);
                partOf->partsDirty = true;
            }
        }
        if (!partOf) return;
        btTransform local;
        if (&partOf->body->gameObject() == &obj) {
            local = btTransform(btQuaternion::getIdentity(), ToBt(Mul(c.center, scale)));
        } else {
            const btTransform bodyPose(ToBt(partOf->rotation), ToBt(partOf->position));
            local = bodyPose.inverse() * s.BulletPose();
        }
        if (!(local.getOrigin() - s.local.getOrigin()).fuzzyZero() ||
            std::fabs(std::fabs(local.getRotation().dot(s.local.getRotation())) - 1) > 1e-6f) {
            s.local = local;
            partOf->partsDirty = true;
        }
    }

    // Most colliders are still, and checking one costs little but the wait for its records:
    // its slot, its collider, the last bytes of its transform (where a transform keeps what
    // the check of a still one reads) and its object's first line. Asked for ahead, in stages,
    // each address read from what the stage before brought in.
    void Prefetch(size_t i) const {
        constexpr size_t kSlotAhead = 8, kRecordsAhead = 4, kObjectAhead = 2;
        const size_t n = colliders.size();
        if (i + kSlotAhead < n) PrefetchLine(colliders[i + kSlotAhead]);
        if (i + kRecordsAhead < n) {
            const ColliderSlot& s = *colliders[i + kRecordsAhead];
            const auto* c = reinterpret_cast<const char*>(s.collider);
            PrefetchLine(c);
            PrefetchLine(c + 64);
            PrefetchLine(c + 128);
            PrefetchLine(reinterpret_cast<const char*>(s.transform) + sizeof(Transform) - 1);
        }
        if (i + kObjectAhead < n) PrefetchLine(&colliders[i + kObjectAhead]->collider->gameObject());
    }

    // `layers`: a ray cast brings up to date only the colliders it may hit; one on another
    // layer keeps its last pose (no ray in these layers can see it) until the next step or a
    // ray that looks at it, which finds it where its transform is then.
    void Sync(std::uint32_t layers = kAllLayers) {
        for (size_t i = 0; i < bodies.size();) {
            BodySlot* b = bodies[i];
            if (b->body->IsDestroyed()) {
                RemoveBody(*b->body);
                continue;
            }
            SyncBody(*b);
            ++i;
        }
        for (size_t i = 0; i < colliders.size();) {
            Prefetch(i);
            ColliderSlot* s = colliders[i];
            if (s->collider->Gone()) {
                RemoveCollider(*s->collider, false);
                continue;
            }
            const int layer = s->collider->layer;
            s->layerBit = layer >= 0 && layer < 32 ? 1u << layer : 1u;
            if ((s->layerBit & layers) && !Unchanged(*s)) SyncCollider(*s);
            ++i;
        }
        for (BodySlot* b : bodies)
            if (b->partsDirty) RebuildShape(*b);
    }

    // --- registration --------------------------------------------------------------------

    void RemoveCollider(Collider& c, bool dying) {
        auto* s = static_cast<ColliderSlot*>(c.slot_);
        c.world_ = nullptr;
        c.slot_ = nullptr;
        if (!s) return;
        triggers.Forget(*s, dying);
        if (s->changed) std::erase(changedSlots, s);
        Detach(*s);
        LeaveSimulation(*s);
        if (sweep.Listed(*s)) sweep.Remove(*s);
        colliders[s->index] = colliders.back();
        colliders[s->index]->index = s->index;
        colliders.pop_back();
        delete s;
    }

    void RemoveBody(Rigidbody& body) {
        auto* b = static_cast<BodySlot*>(body.slot_);
        body.world_ = nullptr;
        body.slot_ = nullptr;
        if (!b) return;
        for (ColliderSlot* s : colliders) {
            if (s->body == b) {
                s->body = nullptr;
                s->bodyObject = nullptr;
                MarkChanged(*s);
            }
            if (s->partOf == b) s->partOf = nullptr;
        }
        if (b->inWorld) world.removeRigidBody(&b->rb);
        ++bodySet;
        bodies[b->index] = bodies.back();
        bodies[b->index]->index = b->index;
        bodies.pop_back();
        delete b;
    }

    // --- triggers ------------------------------------------------------------------------

    // --- ray casts -----------------------------------------------------------------------

    struct RayCollect {
        Vec3 origin, dir;
        float reach = 0;
        std::uint32_t mask = kAllLayers;
        bool triggers = true;
        ColliderSlot* hit = nullptr;
        float distance = 0;
        Vec3 normal;
        void operator()(ColliderSlot& s) {
            if (!(s.layerBit & mask) || (s.isTrigger && !triggers)) return;
            float t;
            Vec3 n;
            if (!RayHitsShape(s, origin, dir, t, n) || t > reach) return;
            // Of two surfaces at the same distance, the older collider's.
            if (!hit || t < distance || (t == distance && s.serial < hit->serial)) {
                hit = &s;
                distance = t;
                normal = n;
            }
        }
    };
};

// Here, where the world's sync can inline it.
bool Collider::Gone() const { return destroyed_ || gameObject().Object::IsDestroyed(); }

// --- PhysicsWorld ----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() { DetachAll(); }

void PhysicsWorld::DetachAll() {
    Impl& im = *impl_;
    while (!im.colliders.empty()) im.RemoveCollider(*im.colliders.back()->collider, true);
    while (!im.bodies.empty()) im.RemoveBody(*im.bodies.back()->body);
    im.triggers.Clear();
}

void PhysicsWorld::SetGravity(Vec3 g) {
    if (Finite(g)) gravity_ = g;
}

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

void PhysicsWorld::StepPhysics(float dt) {
    Impl& im = *impl_;
    if (im.stepping || !(dt > 0) || !Finite(dt)) return;
    // Not re-entered from a callback; a callback that throws does not leave it stuck.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{im.stepping};
    im.stepping = true;
    im.Sync();

    const btVector3 g = ToBt(gravity_);
    const btVector3 zero(0, 0, 0);
    for (BodySlot* b : im.bodies) {
        Rigidbody& body = *b->body;
        b->rb.clearForces();
        if (b->kinematic) {
            body.velocity_ = {};
        } else {
            b->rb.setGravity(body.useGravity ? g : zero);
            b->rb.setLinearVelocity(ToBt(body.velocity_));
            b->rb.setAngularVelocity(zero);
            b->rb.applyCentralForce(ToBt(body.force_));
        }
        body.force_ = {};
    }

    im.gravityLength = gravity_.Length();
    im.GatherNearStatics(dt);
    if (im.NothingCanTouch())
        im.MoveAlone(dt);
    else
        im.world.stepSimulation(dt, 0);

    for (BodySlot* b : im.bodies) {
        if (b->kinematic) continue;
        Rigidbody& body = *b->body;
        const btVector3& v = b->rb.getLinearVelocity();
        const Vec3 p = FromBt(b->rb.getWorldTransform().getOrigin());
        if (!Finite(p) || !Finite(FromBt(v))) {
            // Never hand a broken simulation to the game: put the body back where it was.
            b->posed = false;
            continue;
        }
        body.velocity_ = FromBt(v);
        Transform& t = body.transform();
        t.SetPosition(p);
        b->position = t.position();
    }
    for (ColliderSlot* s : im.colliders)
        if (s->body && !s->body->kinematic) {
            Place place;
            im.Locate(*s->collider, place);
            im.Pose(*s, place, false);
        }

    // (Destroyed colliders were dropped by the sync at the start of the step.) Whatever
    // takes a collider into or out of the pass marks it changed.
    for (ColliderSlot* s : im.changedSlots) s->participates = s->posed && (!s->body || s->body->collides);
    im.triggers.Run(im.sweep, im.changedSlots, im.colliders.size());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0)) return std::nullopt;
    const float len = direction.Length();
    if (!(len > 0) || !Finite(len)) return std::nullopt;
    Impl& im = *impl_;
    im.Sync(layerMask);

    Impl::RayCollect ray;
    ray.origin = origin;
    ray.dir = direction / len;
    ray.reach = std::min(maxDistance, kMaxRayLength);
    ray.mask = layerMask;
    ray.triggers = hitTriggers;
    // The list is walked a little past the reach so that a surface exactly at maxDistance
    // still gets its exact test.
    const float walk = ray.reach * 1.0001f + 1e-3f;
    const float from[3] = {origin.x, origin.y, origin.z};
    const float dir[3] = {ray.dir.x, ray.dir.y, ray.dir.z};
    im.sweep.ForEachOnSegment(from, dir, walk, ray);
    if (!ray.hit) return std::nullopt;
    RaycastHit hit;
    hit.collider = ray.hit->collider;
    hit.distance = ray.distance;
    hit.point = origin + ray.dir * ray.distance;
    hit.normal = ray.normal;
    return hit;
}

void PhysicsWorld::Add(Collider& c) {
    if (c.world_ == this || c.IsDestroyed()) return;
    if (c.world_) c.world_->Remove(c);
    auto* s = new ColliderSlot;
    s->collider = &c;
    s->transform = &c.transform();
    s->serial = impl_->nextSerial++;
    s->index = impl_->colliders.size();
    impl_->colliders.push_back(s);
    impl_->changedSlots.push_back(s);
    c.world_ = this;
    c.slot_ = s;
}

void PhysicsWorld::Remove(Collider& c, bool dying) {
    if (c.world_ == this) impl_->RemoveCollider(c, dying);
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.world_ == this || b.IsDestroyed()) return;
    if (b.world_) b.world_->Remove(b);
    auto* s = new BodySlot(b);
    s->index = impl_->bodies.size();
    impl_->bodies.push_back(s);
    ++impl_->bodySet;
    b.world_ = this;
    b.slot_ = s;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world_ == this) impl_->RemoveBody(b);
}

}  // namespace engine
