// SPDX-License-Identifier: MIT
#pragma once
// The laser glow at the bottom of the shaft: touching it kills, shields or not.
#include "engine/Component.h"
#include "engine/physics/Collider.h"

class TouchLaserGlow : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
