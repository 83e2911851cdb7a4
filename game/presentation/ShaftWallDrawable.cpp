// SPDX-License-Identifier: MIT
#include "game/presentation/ShaftWallDrawable.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

// Draws one side wall as a stack of equal bays, then lays a rim light along its inner edge. The
// bay loop skips what is off the screen and records the vertical span it did draw, and the rim
// covers just that span. The sign of the side mirrors the wall.
void ShaftWallDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    if (bays <= 0 || height <= 0 || camera.WorldToScreenScale() <= 0) return;
    const engine::Vec3 p = transform().position();
    const float bayHeight = height / static_cast<float>(bays);
    const float screenH = camera.ScreenSize().y;
    // Starts inverted, so if no bay is drawn the check after the loop still finds an empty span
    // and skips the rim.
    float visibleTop = screenH, visibleBottom = 0;  // in screen y, of the bays drawn
    for (int i = 0; i < bays; ++i) {
        // Bays count up from the bottom: with a height of 95 and 10 bays, each is 9.5 tall and the
        // first starts 47.5 below the centre.
        const float bottom = p.y - height / 2 + bayHeight * static_cast<float>(i);
        const float top = camera.WorldToScreen({p.x, bottom + bayHeight, p.z}).y;
        const float low = camera.WorldToScreen({p.x, bottom, p.z}).y;
        if (low < 0 || top > screenH) continue;
        DrawBay(out, camera, bottom, bayHeight);
        visibleTop = std::min(visibleTop, top);
        visibleBottom = std::max(visibleBottom, low);
    }
    if (visibleBottom <= visibleTop) return;
    // The rim: a soft spill into the shaft and a bright line on the edge.
    const float scale = camera.WorldToScreenScale();
    const float edge = camera.WorldToScreen({p.x + side * innerX, p.y, p.z}).x;
    const float spill = 0.5f * scale;
    // A rectangle grows rightwards from its x, so on the right wall it must start one spill width
    // earlier to fall inside the shaft.
    const float inwardEdge = side > 0 ? edge - spill : edge;
    out.FillRect({inwardEdge, visibleTop, spill, visibleBottom - visibleTop}, {rim.r, rim.g, rim.b, rim.a * 0.12f});
    // At least one pixel, so the line survives a small scale.
    const float line = std::max(1.0f, 0.08f * scale);
    out.FillRect({edge - line / 2, visibleTop, line, visibleBottom - visibleTop}, rim);
}

void ShaftWallDrawable::DrawBay(engine::DrawList& out, const engine::Camera& camera, float bottom,
                                float bayHeight) const {
    const engine::Vec3 p = transform().position();
    const float inner = p.x + side * innerX, outer = p.x + side * outerX;
    // On the left wall the outer edge has the smaller x, so the two are sorted to keep the width
    // positive.
    const engine::Vec2 a = camera.WorldToScreen({std::min(inner, outer), bottom + bayHeight, p.z});
    const engine::Vec2 b = camera.WorldToScreen({std::max(inner, outer), bottom, p.z});
    const engine::Rect r{a.x, a.y, b.x - a.x, b.y - a.y};
    out.FillRect(r, plate);
    const float scale = camera.WorldToScreenScale();
    out.FillRect({r.x, r.y, r.w, 0.12f * scale}, seam);  // the joint with the bay above
    // Two rivets under the joint.
    const float d = 0.16f * scale, inset = 0.32f * scale;
    for (float x : {r.x + inset, r.x + r.w - inset}) out.FillEllipse({x - d / 2, r.y + inset - d / 2, d, d}, rivet);
}

std::optional<engine::Rect> ShaftWallDrawable::WorldBounds() const {
    const engine::Vec3 p = transform().position();
    // Half a unit is added on both sides, which takes in the rim's spill: a right wall at x 0
    // spans 6.3 to 9.
    const float x0 = p.x + std::min(side * innerX, side * outerX) - 0.5f;
    return engine::Rect{x0, p.y - height / 2, std::abs(outerX - innerX) + 1, height};
}
