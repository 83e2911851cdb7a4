// SPDX-License-Identifier: MIT
#pragma once
// SD: before each shot deploys an extra cannon above or below itself and fires both.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"
#include "game/cannons/ExtraCannonParts.h"

class StaticDoublePattern : public BaseAIPattern, public CannonParts, public ExtraCannonParts {
public:
    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
    void Recycle() override;
};
