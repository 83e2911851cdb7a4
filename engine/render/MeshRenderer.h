// SPDX-License-Identifier: MIT
#pragma once
// A solid part of the world drawn as a simple shape: a box (a rectangle in the orthographic
// view) or a sphere (an ellipse), centred on its object, in one colour, a box with the light
// catching whichever of its edges faces up on the screen when asked. Switching the component
// off hides it.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    enum class Shape { Box, Sphere };

    Shape shape = Shape::Box;
    Color color{1, 1, 1, 1};
    // A box's edge that faces up on the screen, however the box is turned: drawn `edgeLight`
    // of the way from the colour to white (0: not drawn), `edgeWidth` world units wide.
    float edgeLight = 0;
    float edgeWidth = 0.1f;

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
    void DrawUpperEdge(DrawList& out, Rect screenRect, float width) const;

    Vec3 size_{1, 1, 1};
};

}  // namespace engine
