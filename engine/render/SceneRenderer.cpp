#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// The interface over the world, in hierarchy order; the keyboard's focus frame over everything.
void DrawUI(DrawList& out) {
    const Selectable* focused = nullptr;
    WalkUI([&](const GameObject& obj, const UINode& node) {
        if (node.alpha <= 0) return false;
        for (auto& c : obj.components()) {
            auto* e = dynamic_cast<const UIElement*>(c.get());
            if (!e || c->IsDestroyed() || !e->enabled()) continue;
            e->DrawUI(out, node.alpha);
            if (auto* s = dynamic_cast<const Selectable*>(e); s && s->HasFocus()) focused = s;
        }
        return true;
    });
    if (focused) focused->DrawFocus(out);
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
    DrawUI(out);
}

}  // namespace engine
