// SPDX-License-Identifier: MIT
#pragma once
// A flat image in the world: a rectangle of `size` world units centred on its object, turned
// with it about the view axis, showing `sprite` tinted by `color` (or a plain rectangle of
// `color` while no image is set).
#include <string>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    struct Bounds {
        Vec3 center;
        Vec3 size;  // full extents along the world axes
    };

    std::string sprite;
    Color color{1, 1, 1, 1};

    // World units before the object's scale.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    // The world box around the drawn rectangle, scale and turn included.
    Bounds bounds() const;
    void Draw(DrawList& out, const Camera& camera) const override;
    std::optional<Rect> WorldBounds() const override;
    bool BoundsFollowPose() const override { return true; }

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
