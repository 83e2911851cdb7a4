// SPDX-License-Identifier: MIT
#pragma once
// How a badge arrives: each time its group is shown, it slides in from the side with a small
// overshoot and fades in, in real time (it shows while the game stands still). Whoever shows or
// hides the group keeps doing so; this only moves the element and eases the group's opacity on
// the way in.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class UIElement;
}  // namespace engine

class BadgeEntrance : public engine::Component {
public:
    engine::CanvasGroup* group = nullptr;
    engine::UIElement* element = nullptr;  // the badge's own rectangle, moved on the way in
    float fromRight = 420;                 // logical pixels to the right of its place where it starts
    float seconds = 0.45f;

    void Update() override;

private:
    void Step(float t);

    bool shown_ = false;
    double since_ = 0;  // real time the entrance began
    bool entering_ = false;
    float restX_ = 0;  // the element's x at rest
};
