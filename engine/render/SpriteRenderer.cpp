// SPDX-License-Identifier: MIT
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

// Places a flat rectangle from the object's transform and size_: bounds() gives its world box,
// WorldBounds() flattens that to x and y, and Draw() sends it to the draw list in screen pixels.
// Nothing derived is stored here, so each call reads the current pose.
SpriteRenderer::Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vec3 scale = t.worldScale();
    const Affine turn = RotationAxes(t.rotation());
    const Vec3 halfX = turn.x * (size_.x * scale.x * 0.5f);
    const Vec3 halfY = turn.y * (size_.y * scale.y * 0.5f);
    // Summing both half edges per axis covers any turn: 2 x 1 turned 90 degrees about z gives 1 x
    // 2.
    return {t.position(),
            {2 * (std::abs(halfX.x) + std::abs(halfY.x)), 2 * (std::abs(halfX.y) + std::abs(halfY.y)),
             2 * (std::abs(halfX.z) + std::abs(halfY.z))}};
}

void SpriteRenderer::Draw(DrawList& out, const Camera& camera) const {
    const Transform& t = transform();
    const Vec3 scale = t.worldScale();
    const float px = camera.WorldToScreenScale();
    const float w = std::abs(size_.x * scale.x) * px, h = std::abs(size_.y * scale.y) * px;
    if (w <= 0 || h <= 0 || color.a <= 0) return;
    const Vec2 c = camera.WorldToScreen(t.position());
    const Rect r{c.x - w / 2, c.y - h / 2, w, h};
    const Vec3 right = t.right();
    // Negated because screen y runs down: a right axis of (0, 1) gives -90 degrees.
    const float angle = -std::atan2(right.y, right.x) * 180.0f / kPi;
    if (sprite.empty())
        out.FillRect(r, color, angle);
    else
        out.Sprite(sprite, r, color, angle);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    const Bounds b = bounds();
    return Rect{b.center.x - std::abs(b.size.x) / 2, b.center.y - std::abs(b.size.y) / 2, std::abs(b.size.x),
                std::abs(b.size.y)};
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    // Boxes kept for culling would otherwise still have the old size.
    BoundsChanged();
}

}  // namespace engine
