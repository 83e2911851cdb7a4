// SPDX-License-Identifier: MIT
#include "game/player/ShotBeamDrawable.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ShotBeamDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* effect = gameObject().GetComponent<engine::ParticleSystem>();
    if (!effect || !effect->isPlaying()) return;
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    // Full strength at the trigger, gone when the effect's one shot is over.
    const float life = effect->duration > 0 ? engine::Clamp01(effect->time() / effect->duration) : 1;
    const float strength = 1 - life;
    if (strength <= 0) return;
    const engine::Transform& t = transform();
    const engine::Vec3 from = t.position();
    const engine::Vec3 to = from + (t.rotation() * direction).Normalized() * length;
    const engine::Vec2 a = camera.WorldToScreen(from);
    const engine::Vec2 b = camera.WorldToScreen(to);
    // Light added over the shaft: a wide soft halo, the beam, a thin white-hot core.
    out.GlowLine(a, b, width * 4 * scale, {color.r, color.g, color.b, 0.6f * strength * color.a});
    out.GlowLine(a, b, width * 1.5f * scale, {color.r, color.g, color.b, strength * color.a});
    out.Line(a, b, width * 0.3f * scale, {1, 1, 1, strength});
}

std::optional<engine::Rect> ShotBeamDrawable::WorldBounds() const {
    const engine::Transform& t = transform();
    const engine::Vec3 from = t.position();
    // The glow is three widths thick and so reaches 1.5 widths to either side of the axis, which
    // the 2 widths given here must exceed.
    return engine::WorldBox(from, from + (t.rotation() * direction).Normalized() * length, width * 2);
}
