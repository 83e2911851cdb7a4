// SPDX-License-Identifier: MIT
#pragma once
// D: moves like S, and while firing slides towards the pilot's height.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"

class DynamicPattern : public BaseAIPattern, public CannonParts {
public:
    // Root world position one ease step towards endPosition, i seconds into the shot.
    void MoveShooting(float i);

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
