// SPDX-License-Identifier: MIT
#pragma once
// What a double pattern keeps of its extra cannon: the light-up effects played for it, the
// cannon itself while it is deployed, and how far above or below the main cannon it may go
// at the current AI level (world units).
#include "engine/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/cannons/Cannon.h"

struct ExtraCannonParts {
    engine::ParticleSystem* engageLeftLaserDuplicated = nullptr;
    engine::ParticleSystem* engageRightLaserDuplicated = nullptr;
    engine::Ref<Cannon> duplicatedCannon;
    float duplicatedCannonMinYPosition = 0;
    float duplicatedCannonMaxYPosition = 0;

    void SetExtraCannonRange(float minOffset, float maxOffset) {
        duplicatedCannonMinYPosition = minOffset;
        duplicatedCannonMaxYPosition = maxOffset;
    }
};
