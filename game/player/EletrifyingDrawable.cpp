// SPDX-License-Identifier: MIT
#include "game/player/EletrifyingDrawable.h"

#include <cmath>
#include <cstdint>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr int kKinks = 4;
constexpr float kPi = 3.14159265f;

// The arcs' own jitter, from the frame number: drawing never draws from the game's random
// numbers, so a seeded run stays the same whether or not anything is drawn.
float Jitter(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);  // [0, 1)
}

}  // namespace

void EletrifyingDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* effect = gameObject().GetComponent<engine::ParticleSystem>();
    if (!effect || !effect->isPlaying()) return;
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const engine::Vec2 centre = camera.WorldToScreen(transform().position());
    // A new pattern every third frame reads as crackling rather than noise.
    std::uint32_t state = static_cast<std::uint32_t>(context().time.frameCount / 3) * 2654435761u + 1;
    const float r = radius * scale;
    for (int arc = 0; arc < arcs; ++arc) {
        const float start = Jitter(state) * 2 * kPi;
        const float span = 0.6f + Jitter(state) * 0.9f;
        engine::Vec2 previous{centre.x + r * std::cos(start), centre.y + r * std::sin(start)};
        for (int k = 1; k <= kKinks; ++k) {
            const float a = start + span * static_cast<float>(k) / kKinks;
            const float rr = r * (0.8f + 0.4f * Jitter(state));
            const engine::Vec2 next{centre.x + rr * std::cos(a), centre.y + rr * std::sin(a)};
            out.Line(previous, next, 0.12f * scale, {color.r, color.g, color.b, 0.35f});
            out.Line(previous, next, 0.04f * scale, {1, 1, 1, 0.9f});
            previous = next;
        }
    }
}

std::optional<engine::Rect> EletrifyingDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), radius * 1.3f);  // the arcs wander up to 1.2 radii out
}
