#pragma once
// Fills a frame's draw list from the loaded scenes: the world through the main camera, in the
// colour of the scene's directional lights, then the interface on top.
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
