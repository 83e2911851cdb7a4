// SPDX-License-Identifier: MIT
#pragma once
// On the settings screen's full-screen switch: the switch follows the window when something
// else switches it (F11, Alt+Enter), so it always reads as the screen is.
#include "engine/Component.h"
#include "engine/ui/Toggle.h"

class FullScreenFollower : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;

    void Update() override;
};
