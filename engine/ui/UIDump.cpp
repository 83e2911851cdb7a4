// SPDX-License-Identifier: MIT
#include "engine/ui/UIDump.h"

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Turns the walk over the interface into nested JSON. Tree() keeps a stack of open ancestors and
// hangs each object that has an element on the nearest of them, while Node() fills in that
// object's fields. KindOf() names the kind by the first component found, so a control that also
// carries a text or an image is still reported as the control.
const char* KindOf(const GameObject& obj) {
    if (obj.GetComponent<Toggle>()) return "toggle";
    if (obj.GetComponent<Slider>()) return "slider";
    if (obj.GetComponent<Button>()) return "button";
    if (obj.GetComponent<ScrollRect>()) return "scroll";
    if (obj.GetComponent<Text>()) return "text";
    if (obj.GetComponent<Image>()) return "image";
    if (obj.GetComponent<UIParticles>()) return "particles";
    return "panel";
}

Json Node(const GameObject& obj, const UIElement& e, const UINode& node) {
    const Rect r = PlacedRect(e, node);
    const bool visible = e.IsActiveAndEnabled() && node.alpha > 0;
    bool blocking = false;
    // Looks at every enabled element on the object, not just `e`: one raycast target among them is
    // enough.
    for (auto& c : obj.components())
        if (auto* u = dynamic_cast<const UIElement*>(c.get()); u && u->enabled() && u->raycastTarget) blocking = true;
    const auto* control = obj.GetComponent<Selectable>();
    Json j{{"name", obj.name()},
           {"kind", KindOf(obj)},
           {"rect", Json{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}},
           {"visible", visible},
           {"interactable", visible && node.blocks && (control ? control->IsInteractable() : node.interactable)},
           {"blocking", visible && node.blocks && blocking}};
    if (auto* t = obj.GetComponent<Text>()) j["text"] = t->text;
    if (auto* t = obj.GetComponent<Toggle>()) j["on"] = t->IsOn();
    if (auto* s = obj.GetComponent<Slider>()) j["value"] = s->Value();
    j["children"] = Json::array();
    return j;
}

}  // namespace

nlohmann::ordered_json UIDump::Tree() {
    Json roots = Json::array();
    // The open node of each depth; an object without an element hangs its elements on the nearest one above.
    std::vector<std::pair<const GameObject*, Json*>> open;
    WalkUI([&](const GameObject& obj, const UINode& node, const UIParts& parts) {
        // Pops until the top is an ancestor of `obj`: with B and C both under A, reaching C drops
        // B and keeps A.
        while (!open.empty()) {
            const GameObject* top = open.back().first;
            bool below = false;
            for (const GameObject* p = obj.parent(); p && !below; p = p->parent()) below = p == top;
            if (below) break;
            open.pop_back();
        }
        const UIElement* e = parts.Element();
        if (!e) return true;
        Json& siblings = open.empty() ? roots : (*open.back().second)["children"];
        siblings.push_back(Node(obj, *e, node));
        // The pointer stays good while its node is open: an array only grows once the nodes
        // already in it have been popped, so its reallocation moves no open node.
        open.emplace_back(&obj, &siblings.back());
        return true;
    });
    return roots;
}

}  // namespace engine
