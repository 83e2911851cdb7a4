// SPDX-License-Identifier: MIT
#pragma once
// One beam of the pilot's shot: a bright bolt from the pilot outwards that flares while the
// laser effect on the same object plays and fades as it ends.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class ShotBeamDrawable : public engine::Drawable {
public:
    engine::Vec3 direction{1, 0, 0};  // in the object's space
    float length = 10;                // world units, the shot's reach
    float width = 0.35f;              // world units, the core's thickness
    engine::Color color{0.55f, 0.9f, 1.0f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
