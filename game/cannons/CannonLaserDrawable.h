// SPDX-License-Identifier: MIT
#pragma once
// The beam of a cannon's laser while its effect plays: a line from the emitter along its
// forward direction: light added over the shaft, a wide soft halo round a white-hot core.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class CannonLaserDrawable : public engine::Drawable {
public:
    float length = 8.7f;     // world units: each of the two parts draws its half of the screen
    float thickness = 0.3f;  // world units of the core
    engine::Color color{1.0f, 0.15f, 0.2f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
