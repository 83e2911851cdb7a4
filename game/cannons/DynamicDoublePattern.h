// SPDX-License-Identifier: MIT
#pragma once
// DD: the double cannon whose extra cannon tracks the pilot while firing.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"
#include "game/cannons/ExtraCannonParts.h"

class DynamicDoublePattern : public BaseAIPattern, public CannonParts, public ExtraCannonParts {
public:
    // The extra cannon one ease step towards endPosition, i of the way through the shot.
    void MoveShooting(float i);

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
    void Recycle() override;
};
