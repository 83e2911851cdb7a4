#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Unscale(Vec3 a, Vec3 b) {
    auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkMoved();
}

void Transform::MarkMoved() {
    if (!current_) return;
    current_ = false;
    for (GameObject* child : owner_.children()) child->transform().MarkMoved();
}

// The parent is compared too: objects taken out of a destroyed hierarchy lose their parent
// without being told.
bool Transform::Current() const { return current_ && owner_.parent() == refreshedUnder_; }

// The same arithmetic as TransformPoint and the parent's rotation, in the same order, so a
// kept pose is exactly the one worked out afresh.
void Transform::Refresh() const {
    const Transform* p = parent();
    if (p && !p->Current()) p->Refresh();
    worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
    worldRotation_ = p ? p->worldRotation_ * localRotation_ : localRotation_;
    refreshedUnder_ = owner_.parent();
    ++version_;
    current_ = true;
}

std::uint64_t Transform::worldVersion() const {
    if (!Current()) Refresh();
    return version_;
}

Vec3 Transform::position() const {
    if (!Current()) Refresh();
    return worldPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    MarkMoved();
}

Quat Transform::rotation() const {
    if (!Current()) Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = p ? p->rotation().Inverse() * world : world;
    MarkMoved();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 inParent = localPosition_ + localRotation_ * Scale(local, localScale_);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Unscale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

}  // namespace engine
