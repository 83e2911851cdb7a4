#pragma once
// Anything the scene draws in the world: the render pass asks every active drawable, in
// order of `sortingOrder`, to add its shapes to the frame's draw list through the camera.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(DrawList& out, const Camera& camera) const = 0;
    // A box in the world's x-y plane (y up) holding everything Draw adds, or none when it
    // cannot tell: a drawable whose box lies wholly outside the camera's view is not asked.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }

    // Joining and leaving the frame's drawables: a class that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderRegistry::Membership<Drawable> membership_{*this};
};

// The box around a circle, or around the segment from `a` to `b` widened by `r`.
Rect WorldBox(Vec3 centre, float r);
Rect WorldBox(Vec3 a, Vec3 b, float r);

}  // namespace engine
