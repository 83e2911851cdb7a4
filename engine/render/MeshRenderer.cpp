// SPDX-License-Identifier: MIT
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Rect MeshRenderer::ScreenRect(const Camera& camera) const {
    Vec2 centre = camera.WorldToScreen(transform().position());
    float scale = camera.WorldToScreenScale();
    float w = std::abs(size_.x) * scale, h = std::abs(size_.y) * scale;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

float MeshRenderer::ScreenAngle() const {
    Vec3 right = transform().right();
    // World y points up, screen y down: a counter-clockwise turn in the world is clockwise
    // negative on screen.
    return -std::atan2(right.y, right.x) * 180.0f / kPi;
}

void MeshRenderer::Draw(DrawList& out, const Camera& camera) const {
    Rect r = ScreenRect(camera);
    if (r.w <= 0 || r.h <= 0) return;
    if (shape == Shape::Sphere) return out.FillEllipse(r, color);
    out.FillRect(r, color, ScreenAngle());
    if (edgeLight > 0) DrawUpperEdge(out, r, edgeWidth * camera.WorldToScreenScale());
}

void MeshRenderer::DrawUpperEdge(DrawList& out, Rect r, float width) const {
    // The box's own x axis on the screen (y down), as ScreenAngle turns it, and its y axis a
    // quarter turn clockwise from it.
    const Vec3 right = transform().right();
    const float n = std::hypot(right.x, right.y);
    if (n <= 0) return;
    const Vec2 x{right.x / n, -right.y / n}, y{-x.y, x.x};
    // Of the four edges, the one that faces most nearly up (the least screen y): the top of a
    // plank tilted a little, not its raised end.
    const Vec2 outward[4] = {Vec2{} - y, x, y, Vec2{} - x};
    const float halfSide[4] = {r.w / 2, r.h / 2, r.w / 2, r.h / 2};
    const float halfDepth[4] = {r.h / 2, r.w / 2, r.h / 2, r.w / 2};
    int top = 0;
    for (int i = 1; i < 4; ++i)
        if (outward[i].y < outward[top].y) top = i;
    const Vec2 mid = Vec2{r.x + r.w / 2, r.y + r.h / 2} + outward[top] * halfDepth[top];
    const Vec2 along = Vec2{-outward[top].y, outward[top].x} * halfSide[top];
    out.Line(mid - along, mid + along, width, Color::Lerp(color, {1, 1, 1, color.a}, edgeLight));
}

std::optional<Rect> MeshRenderer::WorldBounds() const {
    // However it is turned, the shape stays within half its diagonal of its centre.
    return WorldBox(transform().position(), 0.5f * std::sqrt(size_.x * size_.x + size_.y * size_.y));
}

void MeshRenderer::SetSize(Vec3 size) {
    size_ = size;
    BoundsChanged();
}

}  // namespace engine
