// SPDX-License-Identifier: MIT
#pragma once
// The near wall of one side of the shaft, on a front structure piece: riveted plates bay by bay
// between the rails and the screen's edge, and a rim light along the wall's inner edge. The rim
// is drawn near white, so the scene's light, which takes the zone's colour with the score,
// colours it. Only the bays on the screen are drawn.
#include "engine/Math.h"
#include "engine/render/Drawable.h"

class ShaftWallDrawable : public engine::Drawable {
public:
    float side = 1;     // +1: the right wall, -1: the left
    float height = 95;  // world units, the piece's height, split into `bays`
    int bays = 10;
    float innerX = 6.8f;  // |x| of the wall's inner edge, where the rim light runs
    float outerX = 8.5f;  // |x| of its outer edge, past the screen's
    engine::Color plate{0.17f, 0.19f, 0.26f, 1};
    engine::Color seam{0.06f, 0.07f, 0.10f, 1};
    engine::Color rivet{0.46f, 0.50f, 0.60f, 1};
    engine::Color rim{0.95f, 0.97f, 1.00f, 0.9f};

    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
    bool BoundsFollowPose() const override { return true; }

private:
    void DrawBay(engine::DrawList& out, const engine::Camera& camera, float bottom, float bayHeight) const;
};
