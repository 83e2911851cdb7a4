#pragma once
// The volume at the top of the play area: a pilot who stays inside for 7 seconds summons the
// top laser, once, until something leaves the volume.
#include "engine/Component.h"
#include "engine/physics/Collider.h"

class TopBoundary : public engine::Component {
public:
    float countTime = 0;
    float countTimeLimit = 7;
    bool isTouched = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
