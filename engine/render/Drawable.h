#pragma once
// Anything the scene draws in the world: the render pass asks every active drawable, in
// order of `sortingOrder`, to add its shapes to the frame's draw list through the camera.
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(DrawList& out, const Camera& camera) const = 0;
};

}  // namespace engine
