// SPDX-License-Identifier: MIT
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

// Keeps each object's world pose lazily: setters write only local values and mark the pose stale,
// and the next read works it out again. MarkMoved carries the mark down the hierarchy, while
// Refresh climbs to a stale parent first and builds on its kept pose. The two meet in
// currentBelow_, which Refresh sets on the parent and MarkMoved reads to decide whether to go
// further down.
Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    LocalChanged();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    LocalChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    LocalChanged();
}

void Transform::LocalChanged() {
    // Counted before MarkMoved, which may return at once, so the parent's count moves even when
    // this pose was already stale.
    if (Transform* p = parent()) ++p->childrenVersion_;
    MarkMoved();
}

void Transform::MarkMoved() {
    if (!current_) return;
    current_ = false;
    if (!currentBelow_) return;
    currentBelow_ = false;
    for (GameObject* child : owner_.children()) child->transform().MarkMoved();
}

// The parent is compared too: objects taken out of a destroyed hierarchy lose their parent
// without being told.
bool Transform::Current() const { return current_ && owner_.parent() == refreshedUnder_; }

// Neither turned nor scaled: most scenery, whose world pose is the parent's moved.
bool Transform::Plain() const {
    const Quat& r = localRotation_;
    const Vec3& s = localScale_;
    return r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && s.x == 1 && s.y == 1 && s.z == 1;
}

void Transform::Refresh() const {
    const Transform* p = parent();
    if (p && !p->Current()) p->Refresh();
    if (!p) {
        localToWorld_ = Affine::Pose(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else if (Plain()) {
        localToWorld_ = p->localToWorld_;
        // Only the origin differs from the parent's map: under an unturned parent at (10, 0, 0)
        // with scale 2, a local (1, 0, 0) lands at (12, 0, 0).
        localToWorld_.origin = p->localToWorld_.Apply(localPosition_);
        worldRotation_ = p->worldRotation_;
        worldScale_ = p->worldScale_;
    } else {
        localToWorld_ = p->localToWorld_ * Affine::Pose(localPosition_, localRotation_, localScale_);
        worldRotation_ = p->worldRotation_ * localRotation_;
        const Vec3 s = p->worldScale_;
        worldScale_ = {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
    }
    // Without this the parent's next MarkMoved would stop at the parent and leave this pose stale
    // but still marked current.
    if (p) p->currentBelow_ = true;
    refreshedUnder_ = owner_.parent();
    ++version_;
    current_ = true;
}

std::uint64_t Transform::worldVersion() const {
    if (!Current()) Refresh();
    return version_;
}

const Affine& Transform::localToWorld() const {
    if (!Current()) Refresh();
    return localToWorld_;
}

// Made only when asked (setting a child's world pose), from the parent's, and kept with the
// world pose it undoes.
const Affine& Transform::worldToLocal() const {
    if (!Current()) Refresh();
    // Both versions start at 0, but the first Refresh makes version_ 1, so the inverse is made
    // before its first use.
    if (inverseVersion_ != version_) {
        const Affine own = Affine::InversePose(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        // The parent's map applies first, world to parent space, then this object's own inverse.
        worldToLocal_ = p ? own * p->worldToLocal() : own;
        inverseVersion_ = version_;
    }
    return worldToLocal_;
}

Vec3 Transform::position() const { return localToWorld().origin; }

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    LocalChanged();
}

Quat Transform::rotation() const {
    if (!Current()) Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    // World is parent times local, so the parent's turn is undone on the left: a parent and a
    // world rotation that are equal give an identity local one.
    localRotation_ = p ? p->rotation().Inverse() * world : world;
    LocalChanged();
}

Vec3 Transform::worldScale() const {
    if (!Current()) Refresh();
    return worldScale_;
}

}  // namespace engine
