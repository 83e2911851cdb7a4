// SPDX-License-Identifier: MIT
#pragma once
// Draws the pilot: helmet with a lit visor, suit, jet pack and tapered limbs, outlined so the
// figure reads against any part of the shaft, in a pose for what it is doing: standing,
// reaching up while the thruster fires (or the head start's arm is raised), arms flung up
// while falling, arms out along the beams for the first moments of a shot, thrown back while
// a hit's burst plays, and tumbling over through the death. Hands and feet move towards each
// new pose in game time (a tenth of a second or so), so they freeze with a paused game; the
// flame is the thruster's own particle effect.
#include <string>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {
class ParticleSystem;
}

class PilotDrawable : public engine::Drawable {
public:
    engine::Vec2 size{1.4f, 2.4f};  // world units, the collider's height
    engine::Color suitColor{0.90f, 0.92f, 0.96f, 1};
    engine::Color visorColor{0.20f, 0.85f, 1.00f, 1};
    engine::Color packColor{0.45f, 0.48f, 0.55f, 1};
    engine::Color dyingColor{1.00f, 0.35f, 0.25f, 1};
    engine::Color outlineColor{0.05f, 0.06f, 0.10f, 1};
    // The burst a hit on the shield plays: the pilot is thrown back while it lasts.
    const engine::ParticleSystem* hitBurst = nullptr;
    // The jet pack's flame: the pilot reaches up while it emits.
    const engine::ParticleSystem* thruster = nullptr;

    // Where the hands and feet are, in fractions of the pilot's size from its centre (y up),
    // and how far the whole figure is turned, in degrees (clockwise on the screen).
    struct Pose {
        engine::Vec2 hands[2];
        engine::Vec2 feet[2];
        float turnDeg = 0;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;

private:
    // The pose the pilot is moving to.
    Pose Target() const;
    bool Dying() const;

    Pose shown_;  // hands and feet as drawn, following the target
};
