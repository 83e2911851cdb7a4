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
        const float s = w * 0.8f * fade;
        out.Glow({c.x - s / 2, c.y - s / 2, s, s}, WithAlpha(color, 0.7f * fade));
    }

    const engine::Vec2 c = camera.WorldToScreen(p);
    // The glow breathes a little, in game time, so it stops with a paused game.
    const float now = static_cast<float>(context().time.time);
    const float pulse = 0.85f + 0.15f * std::sin(now * 5.0f);
    const float g = w * 1.9f * pulse;
    out.Glow({c.x - g / 2, c.y - g / 2, g, g}, WithAlpha(color, 0.45f));

    const Gem gem = Gem::Turned(transform().rotation(), w * 0.5f, h * 0.5f);
    DrawFacets(out, c, gem);
    DrawGlint(out, c, gem, now, w, h);
}

CrystalDrawable::Gem CrystalDrawable::Gem::Turned(engine::Quat turn, float halfWidth, float halfHeight) {
    Gem gem;
    gem.halfHeight = halfHeight;
    for (int k = 0; k < kSides; ++k) {
        const float a = engine::kPi * 0.5f * static_cast<float>(k) + engine::kPi * 0.25f;
        gem.ring[k] = turn * engine::Vec3{std::cos(a) * halfWidth, 0, std::sin(a) * halfWidth};
    }
    return gem;
}

void CrystalDrawable::DrawFacets(engine::DrawList& out, engine::Vec2 c, const Gem& gem) const {
    // A square bipyramid with a short waist: for each side, its upper and lower facets and the
    // band between, each shaded by how it faces a light from the upper left; only the facets
    // turned towards the camera (looking along +z) are drawn.
    const engine::Vec3 light = engine::Vec3{-0.45f, 0.6f, -0.65f}.Normalized();
    const engine::Color dark = {color.r * 0.35f, color.g * 0.35f, color.b * 0.45f, color.a};
    const engine::Color bright = Lighter(color, 0.65f);
    const float band = gem.halfHeight * kWaist;
    auto at = [&](engine::Vec3 v, float y) { return engine::Vec2{c.x + v.x, c.y - y}; };
    for (int k = 0; k < kSides; ++k) {
        const engine::Vec3 a = gem.ring[k], b = gem.ring[(k + 1) % kSides];
        const engine::Vec3 mid = (a + b) * 0.5f;
        if (mid.z > -0.01f * mid.Length()) continue;  // the far side, or edge on
        const engine::Vec3 out2d = engine::Vec3{mid.x, 0, mid.z}.Normalized();
        const float slope = mid.Length() / std::max(gem.halfHeight - band, 1e-3f);
        struct Facet {
            engine::Vec2 p[4];
            float tilt;  // the normal's y, before normalising
        };
        const Facet facets[3] = {
            {{at(a, band), at(b, band), at({}, gem.halfHeight), at({}, gem.halfHeight)}, slope},
            {{at(a, -band), at(b, -band), at(b, band), at(a, band)}, 0},
            {{at(a, -band), at({}, -gem.halfHeight), at({}, -gem.halfHeight), at(b, -band)}, -slope},
        };
        for (const Facet& f : facets) {
            const engine::Vec3 n = engine::Vec3{out2d.x, f.tilt, out2d.z}.Normalized();
            const float lit = engine::Clamp01(0.5f + 0.5f * engine::Vec3::Dot(n, light));
            out.FillQuad(f.p[0], f.p[1], f.p[2], f.p[3], engine::Color::Lerp(dark, bright, lit));
        }
    }
}

void CrystalDrawable::DrawGlint(engine::DrawList& out, engine::Vec2 c, const Gem& gem, float now, float w,
                                float h) const {
    // A sparkle that runs down the edge nearest the camera, once every period, in game time.
    const float u = std::fmod(now / kGlintPeriod, 1.0f) / kGlintRun;
    if (u >= 1) return;
    const auto nearest =
        std::min_element(gem.ring.begin(), gem.ring.end(), [](engine::Vec3 a, engine::Vec3 b) { return a.z < b.z; });
    const float strength = std::sin(engine::kPi * u);
    const engine::Vec2 at{c.x + nearest->x, c.y - gem.halfHeight * kWaist * (1 - 2 * u)};
    const engine::Color white{1, 1, 1, strength};
    const float r = w * 0.3f;
    out.Glow({at.x - r, at.y - r, 2 * r, 2 * r}, white);
    out.GlowLine({at.x - w * 0.5f, at.y}, {at.x + w * 0.5f, at.y}, w * 0.08f, white);
    out.GlowLine({at.x, at.y - h * 0.3f}, {at.x, at.y + h * 0.3f}, w * 0.08f, white);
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
