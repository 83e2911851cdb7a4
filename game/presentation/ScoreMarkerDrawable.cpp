// SPDX-License-Identifier: MIT
#include "game/presentation/ScoreMarkerDrawable.h"

#include "engine/GameObject.h"
#include "engine/render/Light.h"

// Draws a marker as a glowing line with a square emitter at each end. The intensity of a light
// found among its children is turned into a 0 to 1 factor, which blends the beam from its idle to
// its lit colour and widens the halo.
void ScoreMarkerDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    float lit = 0;
    // Without a light the beam stays idle. An intensity of 1 against the default 2 gives 0.5, and
    // the check on litIntensity avoids dividing by zero.
    if (const auto* light = gameObject().GetComponentInChildren<engine::Light>())
        lit = litIntensity > 0 ? engine::Clamp01(light->EffectiveIntensity() / litIntensity) : 0;
    const engine::Color beam = engine::Color::Lerp(idleColor, litColor, lit);

    const engine::Vec3 p = transform().position();
    const engine::Vec2 left = camera.WorldToScreen({p.x - width / 2, p.y, p.z});
    const engine::Vec2 right = camera.WorldToScreen({p.x + width / 2, p.y, p.z});
    // A soft halo under a thin core.
    out.Line(left, right, 0.45f * scale * (1 + lit), {beam.r, beam.g, beam.b, beam.a * 0.3f});
    out.Line(left, right, 0.12f * scale, beam);
    const float node = 0.7f * scale;
    for (engine::Vec2 end : {left, right}) {
        out.FillRect({end.x - node / 2, end.y - node / 2, node, node}, {0.55f, 0.6f, 0.7f, 1});
        // Half the emitter's size, centred in it.
        out.FillEllipse({end.x - node / 4, end.y - node / 4, node / 2, node / 2}, beam);
    }
}

std::optional<engine::Rect> ScoreMarkerDrawable::WorldBounds() const {
    const engine::Vec3 p = transform().position();
    return engine::WorldBox({p.x - width / 2, p.y, p.z}, {p.x + width / 2, p.y, p.z}, 1);  // the emitters' size
}
