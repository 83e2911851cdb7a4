// SPDX-License-Identifier: MIT
#pragma once
// The pilot's shield, drawn while its effect emits: a bubble whose look follows the image the
// shield shows, so a hit that swaps the image to a weaker one shows at once. Each strength
// (1 to 3 charges left) adds a layer and a thicker rim and shifts the colour from a worn
// orange to a full blue.
#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/render/Drawable.h"

class ForceFieldDrawable : public engine::Drawable {
public:
    // The shield images for 1, 2 and 3 charges left; any other image draws as the weakest.
    std::array<std::string, 3> textures;
    float radius = 1.7f;  // world units
    std::array<engine::Color, 3> colors{{
        {1.0f, 0.45f, 0.25f, 1},
        {1.0f, 0.85f, 0.3f, 1},
        {0.3f, 0.8f, 1.0f, 1},
    }};

    // 1 to 3, from the image the shield shows now.
    int Strength() const;
    void Draw(engine::DrawList& out, const engine::Camera& camera) const override;
    std::optional<engine::Rect> WorldBounds() const override;
};
