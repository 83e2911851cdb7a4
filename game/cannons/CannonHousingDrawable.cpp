// SPDX-License-Identifier: MIT
#include "game/cannons/CannonHousingDrawable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "game/cannons/CannonGlowDrawable.h"

namespace {

engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void CannonHousingDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const engine::Vec2 c = camera.WorldToScreen(transform().position());
    const float w = size.x * scale, h = size.y * scale;
    const float left = c.x - w / 2, top = c.y - h / 2;
    // On screen the inward side is where x grows for inward = +1.
    const bool firesRight = inward > 0;

    // The housing itself is the part's mesh, drawn just before: on it the mount, a dark strip on
    // the wall side that reaches past the housing above and below, a lit strip along its top
    // edge (light falls from above) and a cooling fin.
    const float mountW = w * 0.3f;
    out.FillRect({firesRight ? left : left + w - mountW, top - h * 0.12f, mountW, h * 1.24f}, Shade(body, 0.35f));
    out.FillRect({left, top, w, h * 0.12f}, Shade(body, 1.45f));
    out.FillRect({firesRight ? left + mountW : left + w * 0.2f, top + h * 0.62f, w * 0.5f, h * 0.07f},
                 Shade(body, 0.55f));

    // The lens: dark glass at rest, the charge's colour as the light rises.
    float level = 0;
    engine::Color glow{1, 0.2f, 0.25f, 1};
    if (charge) {
        level = std::clamp(charge->EffectiveIntensity() / CannonGlowDrawable::kFullIntensity, 0.0f, 1.0f);
        glow = charge->color;
    }
    const float lens = std::min(w * 0.6f, h * 0.45f);
    const float lensX = firesRight ? left + w - lens * 0.75f : left - lens * 0.25f;
    out.FillEllipse({lensX, c.y - lens / 2, lens, lens}, Shade(body, 0.3f));
    const float core = lens * (0.5f + 0.3f * level);
    const engine::Color lit = engine::Color::Lerp({0.15f, 0.05f, 0.08f, 1}, glow, 0.35f + 0.65f * level);
    out.FillEllipse({lensX + (lens - core) / 2, c.y - core / 2, core, core}, lit);
}

std::optional<engine::Rect> CannonHousingDrawable::WorldBounds() const {
    // The mount reaches a little above and below the housing, the lens a little outside it.
    return engine::WorldBox(transform().position(), 0.5f * 1.3f * std::max(size.x, size.y));
}
