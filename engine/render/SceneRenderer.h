// SPDX-License-Identifier: MIT
#pragma once
// Fills a frame's draw list with the world of the loaded scenes through the main camera, in the
// colour of the scene's directional lights. The interface goes on top of it (UIRenderer::Draw,
// a layer above), which the frame's host adds.
#include "engine/render/DrawList.h"

namespace engine {

class SceneRenderer {
public:
    // How the world's drawables are culled: a structure's parts by the boxes kept in the
    // structure's space (what a frame does), or every drawable asked for its box (what the
    // first must always agree with).
    enum class Culling { KeptBoxes, EveryBox };
    static void Render(DrawList& out, Culling culling = Culling::KeptBoxes);
};

}  // namespace engine
