// SPDX-License-Identifier: MIT
#include "engine/ui/UIRenderer.h"

#include <chrono>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// How long a frame may lay out texts made earlier and not drawn yet: a small part of a frame.
constexpr auto kWaitingLayoutSlice = std::chrono::milliseconds(2);

// Draw() asks this on the way down to push a clip and again on the way up to pop it, so
// clipContent must not change during the walk, or pushes and pops stop matching.
const ScrollRect* ClippingView(const UIParts& parts) {
    const ScrollRect* view = parts.ScrollView();
    return view && view->clipContent ? view : nullptr;
}

}  // namespace

void UIRenderer::Draw(DrawList& out) {
    const Selectable* focused = nullptr;
    WalkUI(
        [&](const GameObject&, const UINode& node, const UIParts& parts) {
            // Returning false skips the children and the leave callback too, so no pop runs for a
            // clip that was not pushed.
            if (node.alpha <= 0) return false;
            for (const UIPart& p : parts.all()) {
                const UIElement* e = p.element;
                if (!e || e->IsDestroyed() || !e->enabled()) continue;
                e->DrawPlaced(out, {PlacedRect(*e, node), node.alpha, node.interactable, node.frame.scale});
                if (p.control && p.control->HasFocus()) focused = p.control;
            }
            // Pushed after the object's own elements are drawn, so the clip holds for its children
            // and not for the view itself.
            if (const ScrollRect* view = ClippingView(parts)) out.PushClip(PlacedRect(*view, node));
            return true;
        },
        [&](const GameObject&, const UIParts& parts) {
            if (ClippingView(parts)) out.PopClip();
        });
    if (focused) focused->DrawFocus(out);
    Text::LayOutWaiting(std::chrono::steady_clock::now() + kWaitingLayoutSlice);
}

}  // namespace engine
