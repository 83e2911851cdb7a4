// SPDX-License-Identifier: MIT
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// Steering between controls: how much a step sideways counts against one straight ahead.
constexpr float kSidewaysWeight = 2;

Vec2 Centre(Rect r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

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
    WalkUI([&](const GameObject&, const UINode& node, const UIParts& parts) {
        if (node.alpha <= 0) return false;
        if (auto* s = parts.Control(); s && s->IsVisible() && s->IsInteractable()) {
            const Vec2 c = Centre(PlacedRect(*s, node));
            // Only what a finger could press there: on screen and not covered by something else.
            if (screenRect.Contains(c) && PressTargetOf(Raycast(c)) == s) controls.push_back(s);
        }
        return true;
    });
    return controls;
}

void EventSystem::SetPressed(const Ref<Selectable>& s, bool on) {
    if (s) s->pressed_ = on && s->IsInteractable();
}

void EventSystem::Reset() {
    for (auto& p : pointers_) SetPressed(p.press, false);
    pointers_.clear();
    SetFocus(nullptr);
}

void EventSystem::SetFocus(Selectable* control) {
    if (focus_) focus_->focused_ = false;
    focus_ = control ? control->SelfRef<Selectable>() : Ref<Selectable>();
    focusVisible_ = control != nullptr;
    ShowFocus();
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
    Navigate();
    ShowFocus();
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
    if (GameObject* d = DragTargetOf(hit)) p.dragTarget = d->SelfRef();
    p.start = at;
    SetPressed(p.press, true);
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
    if (focus_ && !(focus_->IsVisible() && focus_->IsInteractable())) SetFocus(nullptr);  // its screen went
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

void EventSystem::Move(Vec2 direction) {
    const std::vector<Selectable*> controls = NavigableControls();
    if (controls.empty()) return;
    Selectable* from = focus_.get();
    if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
        SetFocus(controls.front());
        return;
    }
    if (!focusVisible_) {  // the first key only shows where the focus is
        focusVisible_ = true;
        return;
    }
    const Vec2 origin = Centre(from->ScreenRect());
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : controls) {
        if (s == from) continue;
        const Vec2 d = Centre(s->ScreenRect()) - origin;
        const float ahead = d.x * direction.x + d.y * direction.y;
        if (ahead <= 0) continue;
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best) SetFocus(best);
}

void EventSystem::Submit() {
    Selectable* focused = focus_.get();
    if (!focused || !focusVisible_) {
        Move({0, 0});  // shows the focus first, so the key never presses an unseen control
        return;
    }
    focused->PerformClick();
}

}  // namespace engine
