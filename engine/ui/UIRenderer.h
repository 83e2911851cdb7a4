// SPDX-License-Identifier: MIT
#pragma once
// Draws the interface over the world, in the interface's walking order (later on top), what
// lies inside a scroll view clipped to it, and the keyboard's focus frame over everything.
#include "engine/render/DrawList.h"

namespace engine {

class UIRenderer {
public:
    static void Draw(DrawList& out);
};

}  // namespace engine
