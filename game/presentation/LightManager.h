// SPDX-License-Identifier: MIT
#pragma once
// The scene's lights change colour as the score passes 1, 3 and 5, one light a frame.
#include <cstdint>
#include <vector>

#include "engine/Sequence.h"
#include "engine/render/Light.h"
#include "game/core/BaseManager.h"

class LightManager : public BaseManager<LightManager> {
public:
    std::vector<engine::Light*> lights;
    std::vector<std::uint32_t> colors;  // 0xRRGGBBAA, at least three

    void HandleOnChangeScore(int score);
    engine::Sequence ChangeColor(std::uint32_t color);

    void Awake() override;

    static engine::Color FromRgba(std::uint32_t rgba);
};
