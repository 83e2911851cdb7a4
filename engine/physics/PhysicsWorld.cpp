#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct PhysicsWorld::Impl {};

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    if (!g_current) g_current = this;
}
PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}
PhysicsWorld* PhysicsWorld::Current() { return g_current; }
void PhysicsWorld::SetCurrent(PhysicsWorld* world) { g_current = world; }
void PhysicsWorld::SetGravity(Vec3 g) { gravity_ = g; }
void PhysicsWorld::StepPhysics(float) {}
std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3, Vec3, float, std::uint32_t, bool) {
    return std::nullopt;
}
void PhysicsWorld::SyncTransforms() {}
int PhysicsWorld::colliderCount() const { return 0; }
int PhysicsWorld::bodyCount() const { return 0; }
void PhysicsWorld::Add(Collider&) {}
void PhysicsWorld::Remove(Collider&) {}
void PhysicsWorld::Add(Rigidbody&) {}
void PhysicsWorld::Remove(Rigidbody&) {}
void PhysicsWorld::AdoptLoadedScenes() {}
void PhysicsWorld::DetachAll() {}

std::optional<RaycastHit> Physics::Raycast(Vec3 o, Vec3 d, float m, std::uint32_t l, bool t) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Raycast(o, d, m, l, t) : std::nullopt;
}
Vec3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->gravity() : PhysicsWorld::kDefaultGravity;
}
void Physics::SetGravity(Vec3 g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

}  // namespace engine
