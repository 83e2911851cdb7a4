// SPDX-License-Identifier: MIT
#include "game/presentation/PlatformCrackDrawable.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"

// Draws a jagged crack over the platform for as long as its animator is in the breaking state. The
// time spent in that state decides how much of the path shows, and each piece is mirrored to both
// sides of the centre.
void PlatformCrackDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator || animator->CurrentStateName() != "Breaking") return;
    const float spread = engine::Clamp01(animator->CurrentStateTime());
    const float scale = camera.WorldToScreenScale();
    const engine::Vec2 c = camera.WorldToScreen(transform().position());
    const float w = size.x * scale, h = size.y * scale;
    // A zig-zag from the middle towards both ends, in fractions of the face.
    constexpr engine::Vec2 kPath[] = {{0, 0.5f}, {0.08f, -0.1f}, {0.2f, 0.25f}, {0.33f, -0.3f}, {0.48f, 0.1f}};
    for (float side : {-1.0f, 1.0f}) {
        for (size_t i = 0; i + 1 < std::size(kPath); ++i) {
            // A segment appears whole once the spread reaches its far end: the first at 0.16
            // seconds, the last at 0.96.
            if (kPath[i + 1].x > spread * 0.5f) break;
            // The path has y up and the screen has y down, hence the minus.
            const engine::Vec2 a{c.x + side * kPath[i].x * w, c.y - kPath[i].y * h};
            const engine::Vec2 b{c.x + side * kPath[i + 1].x * w, c.y - kPath[i + 1].y * h};
            out.Line(a, b, 0.08f * scale, color);
        }
    }
}

std::optional<engine::Rect> PlatformCrackDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), std::max(std::abs(size.x), std::abs(size.y)));
}
