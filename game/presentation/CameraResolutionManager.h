#pragma once
// Sizes the game camera so that one world unit is 64 screen pixels, before the first frame and
// again whenever the screen changes size.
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
