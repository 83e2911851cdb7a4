// SPDX-License-Identifier: MIT
#pragma once
// Draws a crystal as a glowing prism that narrows and widens as it spins about the vertical
// axis, with a fading trail while it flies. A crystal pushed out of the pilot's plane (taken
// or expired) is not drawn.
#include <array>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

class CrystalDrawable : public engine::Drawable {
public:
    engine::Color color{0.3f, 0.7f, 1.0f, 1};
    engine::Vec2 size{1.0f, 1.6f};  // world units, facing the camera
    // At or beyond this depth the crystal is out of play.
    float hiddenDepth = 5;

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;

private:
    static constexpr int kTrail = 6;
    std::array<engine::Vec3, kTrail> trail{};  // latest first
    int trailCount = 0;
};
