// SPDX-License-Identifier: MIT
#pragma once
// Turns a crystal about the world's vertical axis, 150 degrees per second of game time.
#include "engine/Component.h"

class SpinCrystal : public engine::Component {
public:
    void Update() override;
};
