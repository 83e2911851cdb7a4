// SPDX-License-Identifier: MIT
#include "game/player/PilotDrawable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "game/player/PlayerAnimation.h"

namespace {

// Parts are laid out in fractions of the pilot's size, from its centre, y up.
struct Part {
    float x, y, w, h;
};

}  // namespace

void PilotDrawable::Draw(engine::DrawList& out, const engine::Camera& camera) const {
    const float scale = camera.WorldToScreenScale();
    if (scale <= 0) return;
    const engine::Vec2 centre = camera.WorldToScreen(transform().position());
    const float w = size.x * scale, h = size.y * scale;
    auto rect = [&](Part p) {
        // Screen y grows downwards.
        return engine::Rect{centre.x + (p.x - p.w / 2) * w, centre.y - (p.y + p.h / 2) * h, p.w * w, p.h * h};
    };

    std::string state;
    if (const auto* animator = gameObject().GetComponent<engine::Animator>()) state = animator->CurrentStateName();
    const bool dying = state == PlayerAnimationName(PlayerAnimation::Dying);
    const bool armsUp = state == PlayerAnimationName(PlayerAnimation::FlyingArmUp) ||
                        state == PlayerAnimationName(PlayerAnimation::Shooting);
    const engine::Color suit = dying ? dyingColor : suitColor;

    out.FillRect(rect({-0.36f, -0.02f, 0.22f, 0.42f}), packColor);  // the two tanks
    out.FillRect(rect({0.36f, -0.02f, 0.22f, 0.42f}), packColor);
    out.FillRect(rect({-0.16f, -0.36f, 0.2f, 0.28f}), suit);  // legs
    out.FillRect(rect({0.16f, -0.36f, 0.2f, 0.28f}), suit);
    out.FillRect(rect({0, 0.0f, 0.58f, 0.46f}), suit);  // torso
    if (armsUp) {
        out.FillRect(rect({-0.4f, 0.3f, 0.14f, 0.34f}), suit, -20);
        out.FillRect(rect({0.4f, 0.3f, 0.14f, 0.34f}), suit, 20);
    } else {
        const float droop = dying ? -0.14f : 0.0f;
        out.FillRect(rect({-0.38f, 0.02f + droop, 0.14f, 0.34f}), suit, 10);
        out.FillRect(rect({0.38f, 0.02f + droop, 0.14f, 0.34f}), suit, -10);
    }
    out.FillEllipse(rect({0, 0.34f, 0.5f, 0.28f}), suit);  // helmet
    out.FillEllipse(rect({0, 0.34f, 0.34f, 0.14f}), dying ? dyingColor : visorColor);
}

std::optional<engine::Rect> PilotDrawable::WorldBounds() const {
    return engine::WorldBox(transform().position(), std::max(std::abs(size.x), std::abs(size.y)));
}
