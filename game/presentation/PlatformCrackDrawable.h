// SPDX-License-Identifier: MIT
#pragma once
// The cracks that open in the launch platform once its animation controller has been told
// "Breaking", spreading over the first second.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class PlatformCrackDrawable : public engine::Drawable {
public:
    engine::Vec2 size{4.5f, 1.0f};  // the platform's face, world units
    engine::Color color{0.08f, 0.06f, 0.06f, 1};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
