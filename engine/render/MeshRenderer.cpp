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
    if (shape == Shape::Sphere)
        out.FillEllipse(r, color);
    else
        out.FillRect(r, color, ScreenAngle());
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
