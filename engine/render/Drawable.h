// SPDX-License-Identifier: MIT
#pragma once
// Anything the scene draws in the world: the render pass asks every active drawable, in
// order of `sortingOrder`, to add its shapes to the frame's draw list through the camera.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(DrawList& out, const Camera& camera) const = 0;
    // A box in the world's x-y plane (y up) holding everything Draw adds, or none when it
    // cannot tell: a drawable whose box lies wholly outside the camera's view is not asked.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    // True when WorldBounds depends on nothing but the object's world pose and on what the
    // drawable reports with BoundsChanged: then, while the object keeps its place under its
    // parent, its box moves as the parent does, and culling may keep it in the parent's space
    // instead of asking every frame.
    virtual bool BoundsFollowPose() const { return false; }

    // Joining and leaving the frame's drawables: a class that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // What WorldBounds depends on besides the pose has changed (see BoundsFollowPose).
    static void BoundsChanged() { RenderRegistry::BoundsChanged(); }

private:
    RenderRegistry::Membership<Drawable> membership_{*this};
};

// The box around a circle, or around the segment from `a` to `b` widened by `r`. Inline:
// the culling pass asks for one per drawable per frame.
inline Rect WorldBox(Vec3 centre, float r) {
    r = std::abs(r);
    return {centre.x - r, centre.y - r, 2 * r, 2 * r};
}
inline Rect WorldBox(Vec3 a, Vec3 b, float r) {
    r = std::abs(r);
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0 - r, y0 - r, std::abs(a.x - b.x) + 2 * r, std::abs(a.y - b.y) + 2 * r};
}

}  // namespace engine
