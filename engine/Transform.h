// SPDX-License-Identifier: MIT
#pragma once
// Position, rotation and scale of a scene object, local to its parent.
//
// The world pose (the map from this object's space to the world's, its rotation and scale) is
// kept once worked out, made from the parent's kept one, until this transform or one above it
// changes (or the object changes parent): reading it costs the same at any depth.
// worldVersion() tells a reader that keeps something made from the world pose (physics, say)
// whether it has to make it again.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    // The local scales multiplied up the chain: the object's size in the world along its own
    // axes while nothing above it turns against a non-uniform scale.
    Vec3 worldScale() const;

    // The maps from this object's space to the world's and back.
    const Affine& localToWorld() const;
    const Affine& worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().Apply(world); }

    // Changes whenever the world pose may have changed since it was last read: this
    // transform's own values, any ancestor's, or the parent itself. Equal values mean an
    // unchanged world position, rotation and scale.
    std::uint64_t worldVersion() const;
    // Changes whenever a child's own position, rotation or scale is set: what a reader keeps in
    // this transform's space about its children (the boxes they draw in, say) is then out of
    // date. A child coming or going is the scene hierarchy's change, not this one.
    std::uint64_t childrenVersion() const { return childrenVersion_; }

    // The world pose changed from outside the setters (the object got another parent): this
    // transform and every one below it work theirs out again.
    void MarkMoved();

private:
    // Its own values were set: the parent's children changed, and so did the world pose here.
    void LocalChanged();
    // A transform that is not current has no current one below it, so marking stops at the
    // first one already marked, and at one none of whose children has been read since it was
    // last marked: a structure moved every frame whose parts nobody reads (a headless run
    // draws nothing) costs one mark.
    void Refresh() const;
    bool Current() const;
    bool Plain() const;

    GameObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};

    mutable Affine localToWorld_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable std::uint64_t inverseVersion_ = 0;  // the version worldToLocal_ was made at
    mutable Affine worldToLocal_;
    // Last, beside the object's parent that Current() compares them with: the check of a still
    // transform (physics makes it for every collider at every sync) reads one place.
    mutable std::uint64_t version_ = 0;
    mutable const GameObject* refreshedUnder_ = nullptr;  // the parent the world pose was made under
    mutable bool current_ = false;
    mutable bool currentBelow_ = false;  // a child made its pose from this one since it was marked
    std::uint64_t childrenVersion_ = 0;
};

}  // namespace engine
