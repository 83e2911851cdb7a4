// SPDX-License-Identifier: MIT
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/NavigationHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// Steering between controls: how much the distance ahead counts against the offset sideways.
constexpr float kAheadWeight = 13;

Vec2 Centre(Rect r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool Within(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

template <class Handler>
Handler* HandlerOn(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && !c->IsDestroyed() && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

// How a control lies from the focused one in the direction of a key. Those across the focused
// control's band (its "beam" along the direction) come first, so that down from a wide button
// finds the row right below it; then the nearest edge ahead, then the smallest offset sideways.
struct Heading {
    bool ahead = false;
    bool inBeam = false;
    float distance = 0;
};

Heading HeadingTo(Rect from, Rect to, Vec2 direction) {
    const bool across = direction.x != 0;  // the key moves along x; the beam spans y
    const float fromStart = across ? from.x : from.y, fromSize = across ? from.w : from.h;
    const float toStart = across ? to.x : to.y, toSize = across ? to.w : to.h;
    const float sign = across ? direction.x : direction.y;
    const Vec2 d = Centre(to) - Centre(from);
    Heading h;
    // Both its edges lie beyond the focused control's: a control below and inside a wide one is
    // not to its right.
    const float fromEnd = fromStart + fromSize, toEnd = toStart + toSize;
    h.ahead = sign > 0 ? toStart > fromStart && toEnd > fromEnd : toStart < fromStart && toEnd < fromEnd;
    const float gap = sign > 0 ? toStart - fromEnd : fromStart - toEnd;
    const float major = std::max(0.0f, gap), minor = across ? d.y : d.x;
    h.distance = kAheadWeight * major * major + minor * minor;
    const float beamFrom = across ? from.y : from.x, beamSize = across ? from.h : from.w;
    const float otherFrom = across ? to.y : to.x, otherSize = across ? to.h : to.w;
    h.inBeam = otherFrom < beamFrom + beamSize && beamFrom < otherFrom + otherSize;
    // Outside the beam, only what lies within 45 degrees of the direction, edge to edge.
    const float sideways = std::max(otherFrom - (beamFrom + beamSize), beamFrom - (otherFrom + otherSize));
    h.ahead = h.ahead && (h.inBeam || sideways <= major);
    return h;
}

// The nearest control at or above the element a Raycast has just hit.
Selectable* PressTargetOf(const UIElement* hit) {
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (auto* s = UIRegistry::PartsOf(*o).Control(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// An element of a control that, unable to act, lets its touches through.
bool PassesTouches(const UIElement& e) {
    const Selectable* s = PressTargetOf(&e);
    return s && s->passesTouchesWhenNotInteractable && !s->IsInteractable();
}

// A control the keyboard can stand on: on a screen that takes input, able to act or at least to
// refuse as a finger's tap would be refused (a buy the player cannot afford sounds so); one that
// lets touches through while it cannot act is not there for the keyboard either.
bool Focusable(const Selectable& s, bool groupsInteractable) {
    return s.IsVisible() && groupsInteractable && (s.IsInteractable() || !s.passesTouchesWhenNotInteractable);
}

bool Draggable(const GameObject& o) {
    // A scroll view switched off keeps its object's drag listeners quiet too.
    if (auto* s = o.GetComponent<ScrollRect>(); s && !s->IsActiveAndEnabled()) return false;
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (dynamic_cast<const ScrollRect*>(c.get()) || dynamic_cast<const DragHandler*>(c.get())) return true;
    }
    return false;
}

GameObject* DragTargetOf(const UIElement* hit) {
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (Draggable(*o)) return o;
    return nullptr;
}

// The scroll view first, then the object's other listeners, as the content has moved already.
template <class ScrollStep, class HandlerStep>
void NotifyDrag(GameObject& target, ScrollStep scroll, HandlerStep handler) {
    if (auto* s = target.GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) scroll(*s);
    // A listener may add components (not told of this drag) or destroy some (kept to the
    // frame's end), so the ones there now are reached by their places, each held while it listens.
    const std::size_t count = target.components().size();
    for (std::size_t i = 0; i < count && i < target.components().size(); ++i) {
        const std::shared_ptr<Component> c = target.components()[i];
        if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && !c->IsDestroyed() && c->IsActiveAndEnabled())
            handler(*d);
    }
}

bool IsFinished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

Vec2 EventSystem::ToScreen(Vec2 touchPosition) { return {touchPosition.x, Input::ScreenSize().y - touchPosition.y}; }

UIElement* EventSystem::Raycast(Vec2 p) {
    UIElement* hit = nullptr;
    WalkUI([&](const GameObject&, const UINode& node, const UIParts& parts) {
        if (!node.blocks || node.alpha <= 0) return false;  // nothing below takes touches either
        bool inside = true;
        for (const UIPart& part : parts.all()) {
            UIElement* e = part.element;
            if (!e || e->IsDestroyed()) continue;
            const bool over = PlacedRect(*e, node).Contains(p);
            if (e->enabled() && e->raycastTarget && over && !PassesTouches(*e)) hit = e;
            if (part.scrollView && part.scrollView->clipContent && !over) inside = false;
        }
        return inside;
    });
    return hit;
}

std::vector<Selectable*> EventSystem::NavigableControls() {
    std::vector<Selectable*> controls;
    const Vec2 screen = Input::ScreenSize();
    const Rect screenRect{0, 0, screen.x, screen.y};
    // What a finger could press there: on screen and not covered by something else; or, scrolled
    // out of its view, inside a view a finger could scroll (the focus brings it into view).
    auto reachable = [&](const Selectable& s, Rect placed, const ScrollRect* view) {
        const Vec2 c = Centre(placed);
        if (screenRect.Contains(c) && PressTargetOf(Raycast(c)) == &s) return true;
        if (!view || view->ScreenRect().Contains(c)) return false;
        const Vec2 v = Centre(view->ScreenRect());
        return screenRect.Contains(v) && DragTargetOf(Raycast(v)) == &view->gameObject();
    };
    std::vector<const ScrollRect*> views;  // the clipping scroll views around the object visited
    WalkUI(
        [&](const GameObject&, const UINode& node, const UIParts& parts) {
            if (node.alpha <= 0) return false;
            if (auto* s = parts.Control(); s && Focusable(*s, node.interactable) &&
                                           reachable(*s, PlacedRect(*s, node), views.empty() ? nullptr : views.back()))
                controls.push_back(s);
            if (auto* v = parts.ScrollView(); v && v->clipContent) views.push_back(v);
            return true;
        },
        [&](const GameObject&, const UIParts& parts) {
            if (auto* v = parts.ScrollView(); v && v->clipContent) views.pop_back();
        });
    return controls;
}

Selectable* EventSystem::FirstFocus(const std::vector<Selectable*>& controls) {
    // A button before a switch or a slider: an Enter that lands at once should go somewhere,
    // not change a setting.
    auto before = [](const Selectable* a, const Selectable* b) {
        const bool aButton = dynamic_cast<const Button*>(a) != nullptr,
                   bButton = dynamic_cast<const Button*>(b) != nullptr;
        if (aButton != bButton) return aButton;
        const Rect ra = a->ScreenRect(), rb = b->ScreenRect();
        return ra.y < rb.y || (ra.y == rb.y && ra.x < rb.x);
    };
    Selectable* first = nullptr;
    for (Selectable* s : controls) {
        if (s->focusFirst) return s;
        if (!first || before(s, first)) first = s;
    }
    return first;
}

void EventSystem::SetPressed(const Ref<Selectable>& s, bool on) {
    if (s) s->pressed_ = on && s->IsInteractable();
}

void EventSystem::Reset() {
    for (auto& p : pointers_) SetPressed(p.press, false);
    pointers_.clear();
    SetFocus(nullptr);
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = {};
}

void EventSystem::SetFocus(Selectable* control) {
    if (focus_) focus_->focused_ = false;
    focus_ = control ? control->SelfRef<Selectable>() : Ref<Selectable>();
    focusVisible_ = control != nullptr;
    ShowFocus();
    if (control) ScrollIntoView(*control);
}

void EventSystem::ScrollIntoView(const Selectable& control) {
    for (const GameObject* o = control.gameObject().parent(); o; o = o->parent())
        if (auto* view = o->GetComponent<ScrollRect>(); view && view->IsActiveAndEnabled() && view->clipContent) {
            if (!HandlerOn<MoveHandler>(*o)) view->ScrollIntoView(control);  // a pager places its own pages
            return;
        }
}

void EventSystem::ShowFocus() {
    if (focus_) focus_->focused_ = focusVisible_;
}

void EventSystem::RouteInput() {
    // Pointers whose touch is gone (the input was reset) end without a click.
    std::erase_if(pointers_, [](Pointer& p) {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == p.fingerId) return false;
        SetPressed(p.press, false);
        return true;
    });
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == Input::kPrimaryTouchId) continue;  // a key, not a finger: see Navigate
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
            continue;
        }
        auto it = std::find_if(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
        if (it == pointers_.end()) continue;
        if (IsFinished(touch.phase)) {
            Finished(*it, touch);
            pointers_.erase(it);
        } else {
            Held(*it, touch);
        }
    }
    RouteWheel();
    Navigate();
    ShowFocus();
    ShowHover();
}

void EventSystem::ShowHover() {
    const std::optional<Vec2> mouse = Input::Hover();
    Selectable* now = mouse ? PressTargetOf(Raycast(ToScreen(*mouse))) : nullptr;
    if (now == hovered_.get()) return;
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = now ? now->SelfRef<Selectable>() : Ref<Selectable>();
    if (now) now->hovered_ = true;
}

void EventSystem::RouteWheel() {
    const Vec2 notches = Input::WheelDelta();
    if (notches == Vec2{}) return;
    UIElement* hit = Raycast(ToScreen(Input::WheelPosition()));
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        if (WheelHandler* h = HandlerOn<WheelHandler>(*o)) {
            h->OnWheel(notches);
            return;
        }
        if (auto* view = o->GetComponent<ScrollRect>(); view && view->IsActiveAndEnabled()) {
            view->Wheel(notches);
            return;
        }
    }
}

void EventSystem::Began(const Touch& touch) {
    const Vec2 at = ToScreen(touch.position);
    UIElement* hit = Raycast(at);
    if (!hit) return;
    Input::TakeTouch(touch.fingerId);
    focusVisible_ = false;  // a finger or the mouse is in use: the keyboard's focus steps back
    Pointer p;
    p.fingerId = touch.fingerId;
    if (Selectable* s = PressTargetOf(hit)) p.press = s->SelfRef<Selectable>();
    if (GameObject* d = DragTargetOf(hit); d && !(p.press && p.press->FollowsPointer())) p.dragTarget = d->SelfRef();
    p.start = at;
    SetPressed(p.press, true);
    if (p.press && p.press->FollowsPointer()) p.press->OnPointer(at);
    pointers_.push_back(std::move(p));
}

void EventSystem::Held(Pointer& p, const Touch& touch) {
    if (touch.phase != TouchPhase::Moved) return;
    const Vec2 at = ToScreen(touch.position);
    if (!p.dragging && p.dragTarget && (at - p.start).Length() >= dragThreshold && !DraggedByOther(p)) BeginDrag(p, at);
    if (p.dragging) {
        if (GameObject* target = p.dragTarget.get())
            NotifyDrag(
                *target, [&](ScrollRect& s) { s.Drag(at); }, [](DragHandler& d) { d.OnDrag(); });
        return;
    }
    if (p.press && p.press->FollowsPointer()) {
        p.press->OnPointer(at);
        return;
    }
    // A control shows itself pressed only while the finger is over it.
    if (p.press) SetPressed(p.press, PressTargetOf(Raycast(at)) == p.press.get());
}

void EventSystem::Finished(Pointer& p, const Touch& touch) {
    const Vec2 at = ToScreen(touch.position);
    if (p.dragging) {
        if (GameObject* target = p.dragTarget.get();
            target && touch.phase == TouchPhase::Ended && touch.deltaPosition != Vec2{})
            NotifyDrag(
                *target, [&](ScrollRect& s) { s.Drag(at); }, [](DragHandler& d) { d.OnDrag(); });
        EndDrag(p);
        return;
    }
    if (p.press && p.press->FollowsPointer() && touch.phase == TouchPhase::Ended) p.press->OnPointer(at);
    SetPressed(p.press, false);
    if (touch.phase == TouchPhase::Ended && p.press && PressTargetOf(Raycast(at)) == p.press.get())
        p.press->PerformClick();
}

void EventSystem::BeginDrag(Pointer& p, Vec2 at) {
    SetPressed(p.press, false);
    p.press = nullptr;  // a drag is never a click
    p.dragging = true;
    NotifyDrag(
        *p.dragTarget, [&](ScrollRect& s) { s.BeginDrag(at); }, [](DragHandler& d) { d.OnBeginDrag(); });
}

void EventSystem::EndDrag(Pointer& p) {
    p.dragging = false;
    if (GameObject* target = p.dragTarget.get())
        NotifyDrag(
            *target, [](ScrollRect& s) { s.EndDrag(); }, [](DragHandler& d) { d.OnEndDrag(); });
}

bool EventSystem::DraggedByOther(const Pointer& p) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& o) { return &o != &p && o.dragging && o.dragTarget == p.dragTarget; });
}

void EventSystem::Navigate() {
    if (focus_ && !Focusable(*focus_, CanvasGroup::EffectiveInteractable(focus_->gameObject())))
        SetFocus(nullptr);  // its screen went
    static constexpr struct {
        Key key;
        Vec2 direction;
    } kSteps[] = {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, -1}}, {Key::Down, {0, 1}}};
    for (const auto& step : kSteps)
        if (Input::GetKeyDown(step.key)) Move(step.direction);
    if (Input::GetKeyDown(Key::Enter)) Submit();
    // The primary key is the interface's where the interface covers the screen's centre.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId != Input::kPrimaryTouchId || t.phase != TouchPhase::Began) continue;
        if (!Raycast(ToScreen(t.position))) continue;
        Input::TakeTouch(t.fingerId);
        if (FocusVisible()) Submit();
    }
}

bool EventSystem::OfferMove(Vec2 direction) {
    std::vector<MoveHandler*> handlers;  // topmost last; asking one changes nothing until it takes the key
    WalkUI([&](const GameObject& o, const UINode& node, const UIParts& parts) {
        if (node.alpha <= 0) return false;
        if (MoveHandler* h = HandlerOn<MoveHandler>(o); h && parts.Element()) {
            const Vec2 c = Centre(PlacedRect(*parts.Element(), node));
            const UIElement* hit = Raycast(c);
            if (hit && Within(&hit->gameObject(), o)) handlers.push_back(h);
        }
        return true;
    });
    const Selectable* focused = FocusVisible() ? focus_.get() : nullptr;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if ((*it)->OnMove(direction, focused)) return true;
    return false;
}

void EventSystem::Move(Vec2 direction) {
    if (OfferMove(direction)) return;
    const std::vector<Selectable*> controls = NavigableControls();
    if (controls.empty()) return;
    Selectable* from = focus_.get();
    if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
        SetFocus(FirstFocus(controls));
        return;
    }
    if (!focusVisible_) {  // the first key only shows where the focus is
        focusVisible_ = true;
        return;
    }
    const Rect origin = from->ScreenRect();
    Selectable* best = nullptr;
    Heading bestHeading;
    for (Selectable* s : controls) {
        if (s == from) continue;
        const Heading h = HeadingTo(origin, s->ScreenRect(), direction);
        if (!h.ahead) continue;
        const bool better = !best || (h.inBeam != bestHeading.inBeam ? h.inBeam : h.distance < bestHeading.distance);
        if (better) {
            best = s;
            bestHeading = h;
        }
    }
    if (best) SetFocus(best);
}

void EventSystem::Submit() {
    const std::vector<Selectable*> controls = NavigableControls();
    Selectable* focused = focus_.get();
    if (!focused || std::find(controls.begin(), controls.end(), focused) == controls.end()) {
        // A screen that has just opened: its first control is where the keyboard starts, and a
        // menu (the interface over the screen's centre) presses it at once.
        focused = FirstFocus(controls);
        if (!focused) return;
        SetFocus(focused);
        if (Raycast(Input::ScreenSize() * 0.5f)) focused->PerformClick();
        return;
    }
    if (!focusVisible_) {  // the mouse was in use on this screen: the key first shows the focus
        focusVisible_ = true;
        return;
    }
    focused->PerformClick();
}

}  // namespace engine
