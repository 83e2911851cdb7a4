// SPDX-License-Identifier: MIT
#pragma once
// The top laser: summoned alone by the top boundary, settles under it, fires ever longer
// shots (7 s more each time this object is used, up to 42 s) and leaves after one.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"

class TopLaserPattern : public BaseAIPattern, public CannonParts {
public:
    // Shots fired by this object, capped at 6; never reset, so it outlives pooling.
    int32_t pointsShooting = 0;

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
    // The recycling volumes leave it alone: it leaves after its shot.
    bool RecycledByVolume() const override { return false; }
};
