// SPDX-License-Identifier: MIT
#pragma once
// The frame rate, smoothed, shown as a whole number.
#include <string>

#include "engine/Component.h"
#include "engine/ui/UIElement.h"

class FPSScript : public engine::Component {
public:
    float deltaTime = 0;  // the smoothed frame time
    engine::Text* fpsText = nullptr;

    void Update() override;

    // The rate to the nearest whole number, a half to the even one.
    static long long Rounded(float rate);
    // What the text shows for a smoothed frame time d: 1/d, rounded.
    static std::string Shown(float smoothedDelta);
};
