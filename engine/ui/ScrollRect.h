// SPDX-License-Identifier: MIT
#pragma once
// A scroll view: a touch dragged across it moves its content along the allowed axes; released,
// the content glides on with the drag's speed and slows down (inertia), unless stopped.
#include "engine/Math.h"
#include "engine/ui/UIElement.h"

namespace engine {

class ScrollRect : public UIElement {
public:
    enum class MovementType {
        Unrestricted,  // the content goes wherever it is dragged or set
        Clamped,       // the content never uncovers the view more than it must
    };

    ScrollRect() { raycastTarget = true; }

    UIElement* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second of gliding
    MovementType movementType = MovementType::Unrestricted;
    bool clipContent = true;  // what lies outside the view is neither drawn nor touched
    Vec2 velocity;            // of the content, logical pixels per second (real time)
    float wheelStep = 150;    // layout pixels the content moves for one notch of the wheel

    // The content's rect x, y relative to the scroll view.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    // Pointer positions in logical screen pixels, origin top-left; fed by the event system.
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag();
    // Wheel turns (x to the right, y away from the player) move the content the way a finger
    // would reveal what lies beyond; a view that scrolls only sideways takes the plain wheel too.
    void Wheel(Vec2 notches);
    // Moves the content the least that brings all of `element` (inside the content) into view.
    void ScrollIntoView(const UIElement& element);

    void LateUpdate() override;

private:
    Vec2 Clamped(Vec2 position) const;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previous_;  // content position at the last frame, for the drag's speed
};

}  // namespace engine
