// SPDX-License-Identifier: MIT
#include "game/cannons/CannonLaserDrawable.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void CannonLaserDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* effect = gameObject().GetComponent<engine::ParticleSystem>();
    if (!effect || !effect->isPlaying()) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = from + transform().forward() * length;
    const engine::Vec2 a = camera.WorldToScreen(from), b = camera.WorldToScreen(to);
    const float scale = camera.WorldToScreenScale();
    // A slight shimmer, so a beam that lasts for seconds still reads as live.
    const float shimmer = 1 + 0.15f * static_cast<float>(std::sin(context().time.time * 40.0));
    // Light added over the shaft: a wide halo, the beam in its colour, a white-hot thread.
    engine::Color halo = color;
    halo.a = 0.5f;
    out.GlowLine(a, b, thickness * 6 * shimmer * scale, halo);
    out.GlowLine(a, b, thickness * 1.5f * scale, color);
    out.Line(a, b, thickness * 0.3f * scale, {1, 0.92f, 0.92f, 1});
}

std::optional<engine::Rect> CannonLaserDrawable::WorldBounds() const {
    const engine::Vec3 from = transform().position();
    return engine::WorldBox(from, from + transform().forward() * length, thickness * 3.5f);
}
