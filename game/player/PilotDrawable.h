// SPDX-License-Identifier: MIT
#pragma once
// Draws the pilot from simple shapes: helmet, suit, jet pack, legs and arms in the pose of
// the animator's current state (arms up while flying up or shooting, slumped when dying).
// The flame is the thruster's own particle effect.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class PilotDrawable : public engine::Drawable {
public:
    engine::Vec2 size{1.4f, 2.4f};  // world units, the collider's height
    engine::Color suitColor{0.90f, 0.92f, 0.96f, 1};
    engine::Color visorColor{0.20f, 0.85f, 1.00f, 1};
    engine::Color packColor{0.45f, 0.48f, 0.55f, 1};
    engine::Color dyingColor{1.00f, 0.35f, 0.25f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
