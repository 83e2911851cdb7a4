// SPDX-License-Identifier: MIT
#pragma once
// Sparks of electricity crackling around the pilot while a shot is charged (while the
// electric effect on the same object plays): a few jagged arcs that jump about every frame.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class EletrifyingDrawable : public engine::Drawable {
public:
    int arcs = 3;
    float radius = 1.3f;  // world units around the object
    engine::Color color{0.6f, 0.9f, 1.0f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
