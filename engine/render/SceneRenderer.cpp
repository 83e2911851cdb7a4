#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UIElement.h"

namespace engine {

namespace {

void DrawUITree(const GameObject& obj, DrawList& out, float alpha) {
    if (!obj.activeInHierarchy()) return;
    if (auto* g = obj.GetComponent<CanvasGroup>()) alpha *= g->alpha;
    for (auto& c : obj.components())
        if (auto* e = dynamic_cast<const UIElement*>(c.get()); e && e->IsActiveAndEnabled())
            e->DrawUI(out, alpha);
    for (auto* child : obj.children()) DrawUITree(*child, out, alpha);
}

}  // namespace

void SceneRenderer::Render(DrawList& out) {
    Camera* camera = Camera::main();
    if (camera) {
        std::vector<const Drawable*> drawables;
        SceneManager::ForEachLoadedObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            for (auto& c : o.components())
                if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->IsActiveAndEnabled())
                    drawables.push_back(d);
            return false;
        });
        std::stable_sort(drawables.begin(), drawables.end(),
                         [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (auto* d : drawables) d->Draw(out, *camera);
    }
    SceneManager::ForEachLoadedObject([&](GameObject& o) {
        if (!o.parent()) DrawUITree(o, out, 1.0f);
        return false;
    });
}

}  // namespace engine
