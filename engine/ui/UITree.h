#pragma once
// Walks the interface in drawing order (the loaded scenes' root objects in order, each depth
// first, children after their parent, so what comes later lies on top), carrying what the
// groups above an object make of it. Inactive objects and everything below them are skipped.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIElement.h"

namespace engine {

struct UINode {
    float alpha = 1;          // product of the groups' opacities
    bool blocks = true;       // every group blocks touches
    bool interactable = true; // every group is interactable
    Vec2 origin;              // screen position the object's elements are placed from
};

namespace ui_tree_detail {

template <class Visit>
void WalkObject(const GameObject& obj, UINode node, Visit& visit) {
    if (!obj.activeInHierarchy()) return;
    if (auto* g = obj.GetComponent<CanvasGroup>()) {
        node.alpha *= g->alpha;
        node.blocks = node.blocks && g->blocksRaycasts;
        node.interactable = node.interactable && g->interactable;
    }
    // `visit` says whether to go below the object (a clipping view the point lies outside of).
    if (!visit(obj, node)) return;
    if (auto* e = obj.GetComponent<UIElement>()) node.origin = {node.origin.x + e->rect.x, node.origin.y + e->rect.y};
    for (auto* child : obj.children()) WalkObject(*child, node, visit);
}

}  // namespace ui_tree_detail

// visit(const GameObject&, const UINode&) -> bool: true to visit the object's children.
template <class Visit>
void WalkUI(Visit visit) {
    SceneManager::ForEachLoadedObject([&](GameObject& o) {
        if (!o.parent()) ui_tree_detail::WalkObject(o, UINode{}, visit);
        return false;
    });
}

inline Rect PlacedRect(const UIElement& e, const UINode& node) {
    return {node.origin.x + e.rect.x, node.origin.y + e.rect.y, e.rect.w, e.rect.h};
}

}  // namespace engine
