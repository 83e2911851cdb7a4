#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

namespace {

// The colour the scene's directional lights cast: their average, white without any.
Color SceneLight(const std::vector<const Light*>& lights) {
    Color sum{0, 0, 0, 1};
    int n = 0;
    for (const Light* l : lights) {
        if (l->type != Light::Type::Directional) continue;
        const float i = l->EffectiveIntensity();
        sum = {sum.r + l->color.r * i, sum.g + l->color.g * i, sum.b + l->color.b * i, 1};
        ++n;
    }
    if (n == 0) return {1, 1, 1, 1};
    return {Clamp01(sum.r / n), Clamp01(sum.g / n), Clamp01(sum.b / n), 1};
}

}  // namespace

void SceneRenderer::Render(DrawList& out) {
    Camera* camera = Camera::main();
    if (camera) {
        std::vector<const Drawable*> drawables;
        std::vector<const Light*> lights;
        SceneManager::ForEachLoadedObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            for (auto& c : o.components()) {
                if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->IsActiveAndEnabled())
                    drawables.push_back(d);
                if (auto* l = dynamic_cast<const Light*>(c.get()); l && l->IsActiveAndEnabled()) lights.push_back(l);
            }
            return false;
        });
        std::stable_sort(drawables.begin(), drawables.end(),
                         [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        const size_t worldStart = out.Commands().size();
        for (auto* d : drawables) d->Draw(out, *camera);
        out.Tint(worldStart, SceneLight(lights));
    }
    UIRenderer::Draw(out);
}

}  // namespace engine
