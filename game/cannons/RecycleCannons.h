// SPDX-License-Identifier: MIT
#pragma once
// Returns a cannon whose hit volume enters this volume to its pool (the top laser excepted).
#include "engine/Component.h"
#include "engine/physics/Collider.h"

class RecycleCannons : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
