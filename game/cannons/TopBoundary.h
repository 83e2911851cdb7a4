// SPDX-License-Identifier: MIT
#pragma once
// The volume at the top of the play area: a pilot who stays inside for 7 seconds summons the
// top laser. The count starts again when something leaves the volume, or, for a pilot who
// stays, once the summoned laser has fired and left.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

class TopLaserPattern;

class TopBoundary : public engine::Component {
public:
    float countTime = 0;
    float countTimeLimit = 7;
    bool isTouched = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<TopLaserPattern> summoned;  // the laser of the current count, while it is out
};
