// SPDX-License-Identifier: MIT
#pragma once
// A cannon that sinks to the bottom and builds a column of nine cannons three units apart,
// then idles. No spawner uses it; it runs wherever a scene places one.
#include <array>

#include "game/cannons/BaseAIPattern.h"

class StaticMultipleShooterAIPattern : public BaseAIPattern {
public:
    engine::Ref<Cannon> duplicatedCannon;  // declared for symmetry with the doubles; unused
    float duplicatedCannonMinYPosition = 0;
    float duplicatedCannonMaxYPosition = 0;
    bool firstTimeCharging = true;
    std::array<engine::Ref<Cannon>, 9> arrayCannons;
    // Its own copies, hiding the base's; nothing reads them. The base's own min and max (0
    // and 1) still rule its appearing height.
    float min = -7;
    float max = 15;
    engine::Vec3 endPosition;
    int indexCannon = -1;

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
    // No pool holds it: dismissed, it slides its parts out and stays where the scene put it.
    void Recycle() override {}
    bool RecycledByVolume() const override { return false; }
};
