// SPDX-License-Identifier: MIT
#pragma once
// A solid part of the world drawn as a simple shape: a box (a rectangle in the orthographic
// view) or a sphere (an ellipse), centred on its object, in one colour. Switching the
// component off hides it.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    enum class Shape { Box, Sphere };

    Shape shape = Shape::Box;
    Color color{1, 1, 1, 1};

    // World units along the object's own axes.
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);

    // The screen rectangle (logical pixels) the shape covers through `camera`, unrotated.
    Rect ScreenRect(const Camera& camera) const;
    // Rotation of the shape on screen, degrees clockwise (screen y grows downwards).
    float ScreenAngle() const;

    void Draw(DrawList& out, const Camera& camera) const override;
    std::optional<Rect> WorldBounds() const override;
    bool BoundsFollowPose() const override { return true; }

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
