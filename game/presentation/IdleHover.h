// SPDX-License-Identifier: MIT
#pragma once
// A figure idling in the air on a menu: it rises and sinks slowly on its jet, whose flame
// flickers in length, in real time. Only the elements' rectangles move; nothing of the game
// reads them.
#include "engine/Component.h"

namespace engine {
class UIElement;
}  // namespace engine

class IdleHover : public engine::Component {
public:
    engine::UIElement* body = nullptr;   // moved up and down about its place
    engine::UIElement* flame = nullptr;  // its length flickers, its root kept
    float lift = 14;                     // layout pixels above and below its place
    float period = 2.8f;                 // seconds of one rise and fall

    void Update() override;

private:
    bool placed_ = false;
    float restY_ = 0, flameHeight_ = 0;
};
