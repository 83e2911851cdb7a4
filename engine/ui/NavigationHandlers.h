// SPDX-License-Identifier: MIT
#pragma once
// What a component on an interface object can do with the wheel and the arrow keys instead of
// the event system's own handling: a pager turns its pages rather than letting its view scroll
// or the focus move.
#include "engine/Math.h"

namespace engine {

class Selectable;

// The wheel (or a touchpad's two-finger scroll) over the object or what lies inside it, in
// notches: x to the right, y away from the player. Its scroll view, if any, stays still.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(Vec2 notches) = 0;
};

// An arrow key while the object is on screen, before the focus moves: `direction` is a unit
// step on the screen (y down), `focused` the control with the visible focus or nullptr. True
// when it took the key, and the focus stays.
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual bool OnMove(Vec2 direction, const Selectable* focused) = 0;
};

}  // namespace engine
