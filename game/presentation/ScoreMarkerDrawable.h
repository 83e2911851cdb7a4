// SPDX-License-Identifier: MIT
#pragma once
// Draws a score marker: a beam across the shaft between two emitters at the walls. The beam
// shines with the marker's light, which lights up once the pilot has passed.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class ScoreMarkerDrawable : public engine::Drawable {
public:
    float width = 18;  // world units, wall to wall
    engine::Color idleColor{0.25f, 0.85f, 1.0f, 0.35f};
    engine::Color litColor{0.55f, 1.0f, 0.6f, 0.95f};
    float litIntensity = 2;  // the light's intensity that shows fully lit

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
