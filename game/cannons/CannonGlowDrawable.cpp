// SPDX-License-Identifier: MIT
#include "game/cannons/CannonGlowDrawable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Light.h"

// Takes the level from the light on its own object at each call; without a light, or with one at
// zero, it draws nothing.
void CannonGlowDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* light = gameObject().GetComponent<engine::Light>();
    if (!light) return;
    // Intensity 4 gives level 0.5, and the halo then has 0.25 + 0.375 = 0.625 of its full radius.
    const float level = std::clamp(light->EffectiveIntensity() / kFullIntensity, 0.0f, 1.0f);
    if (level <= 0) return;
    const engine::Vec2 centre = camera.WorldToScreen(transform().position());
    const float scale = camera.WorldToScreenScale();
    // Light added over the housing: a halo in the light's colour and a whiter core, both
    // growing with the light.
    const float r = radius * kHaloReach * (0.25f + 0.75f * level) * scale;
    engine::Color halo = light->color;
    halo.a = 0.8f * level;
    out.Glow({centre.x - r, centre.y - r, 2 * r, 2 * r}, halo);
    const float core = r * 0.45f;
    engine::Color hot = engine::Color::Lerp(light->color, {1, 1, 1, 1}, 0.5f);
    hot.a = level;
    out.Glow({centre.x - core, centre.y - core, 2 * core, 2 * core}, hot);
}

// Sized for full intensity, 1.1 * 1.4 = 1.54 units by default; the clamp in Draw keeps the halo's
// radius within that at any level.
std::optional<engine::Rect> CannonGlowDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), radius * kHaloReach);
}
