#include "engine/render/SceneRenderer.h"

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

namespace {

// The colour the scene's directional lights cast: their average, white without any.
Color SceneLight(const std::vector<const Light*>& lights) {
    Color sum{0, 0, 0, 1};
    int n = 0;
    for (const Light* l : lights) {
        if (l->type != Light::Type::Directional || !l->IsActiveAndEnabled()) continue;
        const float i = l->intensity;
        sum = {sum.r + l->color.r * i, sum.g + l->color.g * i, sum.b + l->color.b * i, 1};
        ++n;
    }
    if (n == 0) return {1, 1, 1, 1};
    return {Clamp01(sum.r / n), Clamp01(sum.g / n), Clamp01(sum.b / n), 1};
}

bool Outside(const Rect& box, const Rect& view) {
    return box.x > view.x + view.w || box.x + box.w < view.x || box.y > view.y + view.h || box.y + box.h < view.y;
}

// The world through `camera`, what lies wholly outside its view left out.
void DrawWorld(DrawList& out, const Camera& camera) {
    const std::optional<Rect> view = camera.WorldView();
    const size_t worldStart = out.Commands().size();
    for (const Drawable* d : RenderRegistry::DrawablesInOrder()) {
        if (!d->IsActiveAndEnabled()) continue;
        if (view)
            if (const std::optional<Rect> box = d->WorldBounds(); box && Outside(*box, *view)) continue;
        d->Draw(out, camera);
    }
    out.Tint(worldStart, SceneLight(RenderRegistry::Lights()));
}

}  // namespace

void SceneRenderer::Render(DrawList& out) {
    if (const Camera* camera = Camera::main()) DrawWorld(out, *camera);
    UIRenderer::Draw(out);
}

}  // namespace engine
