// SPDX-License-Identifier: MIT
#include "game/pickups/CrystalDrawable.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"

namespace {

engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

engine::Color Lighter(engine::Color c, float t) { return engine::Color::Lerp(c, {1, 1, 1, c.a}, t); }

}  // namespace

void CrystalDrawable::OnEnable() {
    Drawable::OnEnable();
    trailCount = 0;
}

void CrystalDrawable::LateUpdate() {
    const engine::Vec3 p = transform().position();
    // Only a crystal in flight leaves a trail; one standing still lets it shrink away.
    if (trailCount > 0 && engine::Vec3::Distance(trail[0], p) < 1e-3f) {
        --trailCount;
        return;
    }
    for (int i = kTrail - 1; i > 0; --i) trail[i] = trail[i - 1];
    trail[0] = p;
    if (trailCount < kTrail) ++trailCount;
}

void CrystalDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const engine::Vec3 p = transform().position();
    if (p.z >= hiddenDepth) return;
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const float w = size.x * scale, h = size.y * scale;

    for (int i = 1; i < trailCount; ++i) {
        const float fade = 1.0f - static_cast<float>(i) / kTrail;
        const engine::Vec2 c = camera.WorldToScreen(trail[i]);
        const float s = w * 0.5f * fade;
        out.FillEllipse({c.x - s / 2, c.y - s / 2, s, s}, WithAlpha(color, 0.5f * fade));
    }

    const engine::Vec2 c = camera.WorldToScreen(p);
    // The glow breathes a little, in game time, so it stops with a paused game.
    const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(context().time.time) * 5.0f);
    const float g = w * 1.9f * pulse;
    out.FillEllipse({c.x - g / 2, c.y - g / 2, g, g}, WithAlpha(color, 0.22f));

    // Seen from the front, a turn about y leaves |cos| of the width.
    const engine::Vec3 right = transform().right();
    const float facing = std::abs(right.x);
    const float bodyW = std::max(w * facing, w * 0.12f);
    out.FillRect({c.x - bodyW / 2, c.y - h / 2, bodyW, h}, color);
    // Bevelled tips: two turned squares at the ends make the prism pointed.
    const float tip = bodyW * 0.7071f;
    out.FillRect({c.x - tip / 2, c.y - h / 2 - tip / 2, tip, tip}, color, 45);
    out.FillRect({c.x - tip / 2, c.y + h / 2 - tip / 2, tip, tip}, color, 45);
    // The facet catching the light.
    out.FillRect({c.x - bodyW * 0.15f, c.y - h * 0.35f, bodyW * 0.3f, h * 0.7f}, Lighter(color, 0.6f));
}

std::optional<engine::Rect> CrystalDrawable::WorldBounds() const {
    // The glow and the pointed tips reach less than the crystal's larger side from each point
    // of its path.
    const float r = std::max(std::abs(size.x), std::abs(size.y));
    engine::Rect box = engine::WorldBox(transform().position(), r);
    for (int i = 1; i < trailCount; ++i) {
        const engine::Rect t = engine::WorldBox(trail[i], r);
        const float x1 = std::max(box.x + box.w, t.x + t.w), y1 = std::max(box.y + box.h, t.y + t.h);
        box.x = std::min(box.x, t.x);
        box.y = std::min(box.y, t.y);
        box.w = x1 - box.x;
        box.h = y1 - box.y;
    }
    return box;
}
