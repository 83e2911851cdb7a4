// SPDX-License-Identifier: MIT
#include "game/presentation/LaunchPlatformDrawable.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "game/presentation/EnvironmentManager.h"

namespace {

using engine::Vec2;

// How far each half has folded down when the platform is gone, and how far apart the halves
// have drifted (of the deck's width).
constexpr float kFoldDeg = 40;
constexpr float kPart = 0.08f;
// The slide away lasts this long (EnvironmentManager::DeactivatePlatform at its rate of 0.2).
constexpr float kSlideSeconds = 0.5f;
constexpr float kStripe = 0.2f;   // of the deck's height
constexpr float kShadow = 0.25f;  // the darker underside, of the deck's height

// A zig-zag from the middle towards both ends, in fractions of the face (y up).
constexpr Vec2 kPath[] = {{0, 0.5f}, {0.08f, -0.1f}, {0.2f, 0.25f}, {0.33f, -0.3f}, {0.48f, 0.1f}};

engine::Color Darker(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

float Ease(float t) {
    t = engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace

float LaunchPlatformDrawable::SinceCrack() const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator || animator->CurrentStateName() != "Breaking") return -1;
    return animator->CurrentStateTime();
}

void LaunchPlatformDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const Vec2 c = camera.WorldToScreen(transform().position());
    const float w = size.x * scale, h = size.y * scale;
    const float since = SinceCrack();
    constexpr float kFallsAt =
        static_cast<float>(EnvironmentManager::kCrackSeconds + EnvironmentManager::kExplosionSeconds);
    const float fold = since < 0 ? 0 : Ease((since - kFallsAt) / kSlideSeconds);
    for (float side : {-1.0f, 1.0f}) DrawHalf(out, {c.x + side * kPart * w * fold, c.y}, w, h, side, kFoldDeg * fold);
    if (since >= 0 && fold < 1) DrawCrack(out, c, w, h, scale, since);
}

void LaunchPlatformDrawable::DrawHalf(engine::DrawList& out, Vec2 c, float w, float h, float side,
                                      float foldDeg) const {
    // Turned about the half's outer top corner; its inner end drops.
    const Vec2 pivot{c.x + side * w / 2, c.y - h / 2};
    const float a = side * foldDeg * engine::kPi / 180, cs = std::cos(a), sn = std::sin(a);
    auto at = [&](float x, float y) {  // fractions of the deck from its middle, y up
        const float dx = c.x + x * w - pivot.x, dy = c.y - y * h - pivot.y;
        return Vec2{pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs};
    };
    const float inner = 0, outer = side * 0.5f;
    auto band = [&](float top, float bottom, engine::Color colour) {
        out.FillQuad(at(inner, top), at(outer, top), at(outer, bottom), at(inner, bottom), colour);
    };
    band(0.5f, -0.5f, deck);
    band(-0.5f + kShadow, -0.5f, Darker(deck, 0.6f));
    band(0.5f, 0.5f - kStripe, stripe);
}

void LaunchPlatformDrawable::DrawCrack(engine::DrawList& out, Vec2 c, float w, float h, float scale,
                                       float since) const {
    const float spread = engine::Clamp01(since);
    // Hotter as the explosion nears, at its brightest from the explosion on.
    const float glow = 0.35f + 0.65f * Ease(since / static_cast<float>(EnvironmentManager::kCrackSeconds));
    engine::Color hot = heat;
    hot.a = glow;
    for (float side : {-1.0f, 1.0f}) {
        for (size_t i = 0; i + 1 < std::size(kPath); ++i) {
            if (kPath[i + 1].x > spread * 0.5f) break;
            const Vec2 a{c.x + side * kPath[i].x * w, c.y - kPath[i].y * h};
            const Vec2 b{c.x + side * kPath[i + 1].x * w, c.y - kPath[i + 1].y * h};
            out.GlowLine(a, b, 0.6f * scale, hot);
            out.Line(a, b, 0.08f * scale, crack);
        }
    }
}

std::optional<engine::Rect> LaunchPlatformDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), std::max(std::abs(size.x), std::abs(size.y)));
}
