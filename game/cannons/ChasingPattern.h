// SPDX-License-Identifier: MIT
#pragma once
// C: follows the pilot's height for a second, blinking, then fires; no moves are counted.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"

class ChasingPattern : public BaseAIPattern, public CannonParts {
public:
    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
