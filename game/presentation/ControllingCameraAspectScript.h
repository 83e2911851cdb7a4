// SPDX-License-Identifier: MIT
#pragma once
// Keeps the camera it sits on at the game's 9:16 portrait shape: bands above and below on a
// narrower screen, at the sides on a wider one. Before the first frame, and again whenever the
// screen changes size.
#include "engine/Component.h"
#include "engine/Math.h"

class ControllingCameraAspectScript : public engine::Component {
public:
    static constexpr float kTargetAspect = 9.0f / 16.0f;

    // The viewport (x, y, width, height in fractions, origin bottom-left) for a screen.
    static engine::Rect Viewport(float screenWidth, float screenHeight);

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    engine::Vec2 appliedFor_;
};
