// SPDX-License-Identifier: MIT
#include "game/player/ForceFieldDrawable.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Draws the shield as stacked translucent discs inside a rim of straight segments. Strength
// matches the particle effect's texture against the textures array, and Draw takes the colour, the
// number of discs and the rim's width from that one result.
constexpr int kRimSegments = 32;
constexpr float kPi = 3.14159265f;

}  // namespace

int ForceFieldDrawable::Strength() const {
    const auto* effect = gameObject().GetComponent<engine::ParticleSystem>();
    if (!effect) return 1;
    // Empty entries are skipped, or an effect without a texture would match one. If two entries
    // are equal, the higher strength wins.
    for (int i = 2; i >= 0; --i)
        if (!textures[i].empty() && effect->texture == textures[i]) return i + 1;
    return 1;
}

void ForceFieldDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* effect = gameObject().GetComponent<engine::ParticleSystem>();
    if (!effect || !effect->isEmitting()) return;
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const int strength = Strength();
    const engine::Color c = colors[strength - 1];
    const engine::Vec2 centre = camera.WorldToScreen(transform().position());
    // A slow breathing of the rim, from game time so it freezes with the game.
    const float pulse = 1 + 0.04f * std::sin(static_cast<float>(context().time.time) * 4);
    const float r = radius * scale * pulse;

    // At strength 3 the discs have radii of 1, 0.9 and 0.8 r, so the overlap is densest in the
    // middle.
    for (int layer = 0; layer < strength; ++layer) {
        const float lr = r * (1 - 0.1f * static_cast<float>(layer));
        out.FillEllipse({centre.x - lr, centre.y - lr, 2 * lr, 2 * lr}, {c.r, c.g, c.b, 0.14f});
    }
    // 0.09, 0.13 or 0.17 world units for strengths 1 to 3.
    const float thickness = (0.05f + 0.04f * static_cast<float>(strength)) * scale;
    for (int i = 0; i < kRimSegments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kRimSegments;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kRimSegments;
        out.Line({centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)},
                 {centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)}, thickness, {c.r, c.g, c.b, 0.85f});
    }
}

std::optional<engine::Rect> ForceFieldDrawable::WorldBounds() const {
    // The rim peaks at 1.04 radii and half its widest line is 0.085 units, so both fit.
    return engine::WorldBox(transform().position(), radius * 1.1f + 0.2f);  // the breathing rim and its width
}
