// SPDX-License-Identifier: MIT
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"

namespace engine {

namespace {

// Below this speed (pixels per second) a glide has come to rest.
constexpr float kRestSpeed = 1;
// How quickly the measured drag speed follows the finger (per second).
constexpr float kSpeedFollow = 10;

// Content longer than the view may sit from view - content to 0: a view of 300 over 1000 gives
// -700 to 0. Shorter content, say 200, may sit from 0 to 100. The min and max keep low <= high,
// which std::clamp requires.
float ClampAxis(float pos, float view, float content) {
    const float low = std::min(0.0f, view - content), high = std::max(0.0f, view - content);
    return std::clamp(pos, low, high);
}

// How far a span must move to lie inside the view's span (the start first, when it is longer).
float IntoView(float start, float size, float viewStart, float viewSize) {
    if (start < viewStart) return viewStart - start;
    const float over = start + size - (viewStart + viewSize);
    // The end sticks out: move back by that much, but never push the start out. A span at 50 of
    // length 400 in a view 0 to 300 moves by -50, not -150.
    return over > 0 ? std::max(-over, viewStart - start) : 0;
}

}  // namespace

Vec2 ScrollRect::ContentPosition() const { return content ? Vec2{content->rect.x, content->rect.y} : Vec2{}; }

void ScrollRect::SetContentPosition(Vec2 position) {
    // A NaN would pass through std::clamp and stay in the rect, spoiling each position worked out
    // from it.
    if (!content || !std::isfinite(position.x) || !std::isfinite(position.y)) return;
    position = Clamped(position);
    content->rect.x = position.x;
    content->rect.y = position.y;
}

Vec2 ScrollRect::Clamped(Vec2 p) const {
    if (movementType != MovementType::Clamped || !content) return p;
    return {ClampAxis(p.x, rect.w, content->rect.w), ClampAxis(p.y, rect.h, content->rect.h)};
}

void ScrollRect::BeginDrag(Vec2 pointer) {
    dragging_ = true;
    pointerStart_ = pointer;
    contentStart_ = ContentPosition();
    previous_ = contentStart_;
    velocity = {};
}

void ScrollRect::Drag(Vec2 pointer) {
    if (!dragging_) return;
    // Counted from where the drag began, not from the last position, so content held at a limit
    // doesn't drift away from the finger.
    Vec2 p = contentStart_;
    // The pointer moves in screen pixels, the content in layout pixels.
    const float scale = CanvasScale();
    const Vec2 moved = (pointer - pointerStart_) * (1 / scale);
    if (horizontal) p.x += moved.x;
    if (vertical) p.y += moved.y;
    SetContentPosition(p);
}

// The velocity is left as LateUpdate last measured it; the glide starts from there.
void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Wheel(Vec2 notches) {
    if (dragging_) return;  // the finger holds the content
    Vec2 p = ContentPosition();
    if (vertical) p.y += notches.y * wheelStep;
    if (horizontal) p.x -= (vertical ? notches.x : notches.x - notches.y) * wheelStep;
    // Otherwise LateUpdate would go on carrying the content with the old glide.
    StopMovement();
    SetContentPosition(p);
}

void ScrollRect::ScrollIntoView(const UIElement& element) {
    const Rect view = ScreenRect(), r = element.ScreenRect();
    Vec2 shift{horizontal ? IntoView(r.x, r.w, view.x, view.w) : 0, vertical ? IntoView(r.y, r.h, view.y, view.h) : 0};
    if (shift == Vec2{}) return;
    StopMovement();
    // The shift is in screen pixels: 60 at a canvas scale of 2 moves the content by 30.
    SetContentPosition(ContentPosition() + shift * (1 / CanvasScale()));
}

void ScrollRect::LateUpdate() {
    const float dt = context().time.unscaledDeltaTime;
    if (!content || dt <= 0) return;
    const Vec2 position = ContentPosition();
    if (dragging_) {
        if (inertia) {
            const Vec2 measured = (position - previous_) * (1.0f / dt);
            // Capped at 1, so a frame longer than a tenth of a second takes the measured speed
            // instead of overshooting it.
            const float follow = std::min(1.0f, dt * kSpeedFollow);
            velocity = velocity + (measured - velocity) * follow;
        }
    } else if (velocity != Vec2{}) {
        if (inertia) {
            // Raising to dt makes the slowdown independent of the frame rate: two frames of half a
            // second slow it as much as one of a second.
            velocity = velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (velocity.Length() < kRestSpeed) velocity = {};
            SetContentPosition(position + velocity * dt);
        } else {
            velocity = {};
        }
    }
    // Read back, since the clamp may have changed the position that was asked for.
    previous_ = ContentPosition();
}

}  // namespace engine
