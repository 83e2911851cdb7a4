#pragma once
// Fills a frame's draw list from the loaded scenes: the world through the main camera, in the
// colour of the scene's directional lights, then the interface on top.
#include "engine/render/DrawList.h"

namespace engine {

class SceneRenderer {
public:
    static void Render(DrawList& out);
};

}  // namespace engine
