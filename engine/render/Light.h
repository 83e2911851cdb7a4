// SPDX-License-Identifier: MIT
#pragma once
// A light source. Directional lights colour the whole world as it is drawn (SceneRenderer);
// drawables that glow read a point light's intensity and colour. Switching the component off
// (SetEnabled(false)) puts it out.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Light : public Component {
public:
    enum class Type { Point, Spot, Directional };

    Type type = Type::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  // world units a point or spot light reaches

    // The intensity a viewer sees: 0 while the light is off or its object inactive.
    float EffectiveIntensity() const { return IsActiveAndEnabled() ? intensity : 0; }

    // Joining and leaving the lights the frame is drawn in.
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderRegistry::Membership<Light> membership_{*this};
};

}  // namespace engine
