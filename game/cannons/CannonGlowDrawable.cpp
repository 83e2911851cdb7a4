// SPDX-License-Identifier: MIT
#include "game/cannons/CannonGlowDrawable.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/render/Light.h"

void CannonGlowDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* light = gameObject().GetComponent<engine::Light>();
    if (!light) return;
    const float level = std::clamp(light->EffectiveIntensity() / kFullIntensity, 0.0f, 1.0f);
    if (level <= 0) return;
    const engine::Vec2 centre = camera.WorldToScreen(transform().position());
    const float scale = camera.WorldToScreenScale();
    // A soft outer halo and a bright core, both growing with the light.
    for (auto [size, alpha] : {std::pair{1.0f, 0.35f}, std::pair{0.45f, 0.9f}}) {
        const float r = radius * size * (0.25f + 0.75f * level) * scale;
        engine::Color c = light->color;
        c.a = alpha * level;
        out.FillEllipse({centre.x - r, centre.y - r, 2 * r, 2 * r}, c);
    }
}

std::optional<engine::Rect> CannonGlowDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), radius);
}
