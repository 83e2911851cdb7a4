// SPDX-License-Identifier: MIT
#pragma once
// Sizes the game camera from the screen's height, a unit for every 64 rows (15 units up and down
// at 1920 rows), before the first frame and again whenever the screen changes size. The 9:16
// viewport of a taller screen is a band shorter than the screen, so there a unit takes fewer
// pixels: 52.5 at 1080 x 2340, where the camera shows 18.28 units up and down.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

class CameraResolutionManager : public engine::Component {
public:
    static constexpr float kPixelsPerUnit = 64;

    engine::Camera* cameraGame = nullptr;

    void Start() override;
    void LateUpdate() override;

    static constexpr float OrthographicSize(float screenHeight) { return screenHeight * (1 / kPixelsPerUnit) * 0.5f; }

private:
    void Apply();
    engine::Vec2 appliedFor_;
};
