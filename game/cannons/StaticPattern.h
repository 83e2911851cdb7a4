// SPDX-License-Identifier: MIT
#pragma once
// S: jumps between random heights, (movesToShoot + 1) moves per shot, and fires across.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"

class StaticPattern : public BaseAIPattern, public CannonParts {
public:
    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
