// SPDX-License-Identifier: MIT
#pragma once
// Below the screen: lifts scenery that has scrolled off the bottom back above it, by a fixed
// offset per kind of piece, which the scrolling scenery relies on.
#include "engine/Component.h"
#include "engine/physics/Collider.h"

class RespawnObject : public engine::Component {
public:
    static constexpr float kScoreTagLift = 60;
    static constexpr float kFrontStructureLift = 190;
    static constexpr float kMiddleStructureLift = 280;
    static constexpr float kBackStructureLift = 100;
    static constexpr float kBackgroundImages = 6;  // lifted by this many image heights
    static constexpr float kCloudShift = 400;

    void OnTriggerEnter(engine::Collider& other) override;
};
