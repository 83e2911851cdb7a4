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

bool FillsTheScreen(const Rect& viewport) {
    return viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= 1 && viewport.y + viewport.h >= 1;
}

// The camera's viewport in screen pixels (the viewport's origin is bottom-left, the screen's top-left).
Rect ViewportPixels(const Camera& camera) {
    const Vec2 screen = camera.ScreenSize();
    const Rect& v = camera.viewport;
    return {v.x * screen.x, (1 - v.y - v.h) * screen.y, v.w * screen.x, v.h * screen.y};
}

// The world through `camera`, what lies wholly outside its view left out. A camera fitted to a
// narrower or wider screen draws only inside its viewport: the bands beside it stay empty.
void DrawWorld(DrawList& out, const Camera& camera) {
    const Camera::HeldView held(camera);  // drawing moves nothing
    const std::optional<Rect> view = camera.WorldView();
    const bool clipped = !FillsTheScreen(camera.viewport);
    if (clipped) out.PushClip(ViewportPixels(camera));
    const size_t worldStart = out.Commands().size();
    for (const Drawable* d : RenderRegistry::DrawablesInOrder()) {
        if (!d->IsActiveAndEnabled()) continue;
        if (view)
            if (const std::optional<Rect> box = d->WorldBounds(); box && Outside(*box, *view)) continue;
        d->Draw(out, camera);
    }
    out.Tint(worldStart, SceneLight(RenderRegistry::Lights()));
    if (clipped) out.PopClip();
}

}  // namespace

void SceneRenderer::Render(DrawList& out) {
    if (const Camera* camera = Camera::main()) DrawWorld(out, *camera);
    UIRenderer::Draw(out);
}

}  // namespace engine
