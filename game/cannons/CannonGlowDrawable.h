// SPDX-License-Identifier: MIT
#pragma once
// The glow of a cannon's engage light: a halo that grows and brightens with the light's
// intensity (0 to 8), so a cannon visibly lights up before it fires and the chasing and
// top-laser cannons are seen to blink.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class CannonGlowDrawable : public engine::Drawable {
public:
    static constexpr float kFullIntensity = 8;
    float radius = 1.1f;  // world units at full intensity
    // A soft halo fades out well before its rim, so it reaches past the radius.
    static constexpr float kHaloReach = 1.4f;

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
