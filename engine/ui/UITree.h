// SPDX-License-Identifier: MIT
#pragma once
// Walks the interface in drawing order (the loaded scenes' root objects in order, each depth
// first, children after their parent, so what comes later lies on top), carrying what the
// groups above an object make of it. Inactive objects and everything below them are skipped.
// Only the roots that hold interface objects are walked (see UIRegistry).
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

struct UINode {
    float alpha = 1;           // product of the groups' opacities
    bool blocks = true;        // every group blocks touches
    bool interactable = true;  // every group is interactable
    UIFrame frame;             // what the object's elements are placed in
};

namespace ui_tree_detail {

template <class Visit, class Leave>
void WalkObject(const GameObject& obj, UINode node, Visit& visit, Leave& leave) {
    if (!obj.activeInHierarchy()) return;
    const UIParts parts = UIRegistry::PartsOf(obj);
    if (auto* canvas = parts.Canvas()) node.frame = canvas->ScreenFrame();
    if (auto* g = parts.Group()) {
        node.alpha *= g->alpha;
        node.blocks = node.blocks && g->blocksRaycasts;
        node.interactable = node.interactable && g->interactable;
    }
    // `visit` says whether to go below the object (a clipping view the point lies outside of).
    if (!visit(obj, node, parts)) return;
    if (auto* e = parts.Element()) node.frame = Inside(*e, node.frame);
    for (auto* child : obj.children()) WalkObject(*child, node, visit, leave);
    leave(obj, parts);
}

}  // namespace ui_tree_detail

// visit(const GameObject&, const UINode&, const UIParts&) -> bool: true to visit the object's
// children; then, once they are done, leave(const GameObject&, const UIParts&).
template <class Visit, class Leave>
void WalkUI(Visit visit, Leave leave) {
    UIRegistry::Refresh();
    for (std::size_t i = 0; i < UIRegistry::RootCount(); ++i)
        if (const GameObject* root = UIRegistry::Root(i)) ui_tree_detail::WalkObject(*root, UINode{}, visit, leave);
}

template <class Visit>
void WalkUI(Visit visit) {
    WalkUI(visit, [](const GameObject&, const UIParts&) {});
}

inline Rect PlacedRect(const UIElement& e, const UINode& node) { return Place(e, node.frame); }

}  // namespace engine
