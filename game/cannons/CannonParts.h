// SPDX-License-Identifier: MIT
#pragma once
// The parts a firing pattern's template wires to it: both lasers, both light-up effects, both
// glows and the laser's origin. Every pattern that fires across the screen carries them; the
// phase helpers of BaseAIPattern take them from here.
#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

struct CannonParts {
    engine::ParticleSystem* leftLaser = nullptr;
    engine::ParticleSystem* rightLaser = nullptr;
    engine::ParticleSystem* engageLeftLaser = nullptr;
    engine::ParticleSystem* engageRightLaser = nullptr;
    engine::Light* leftEngageLight = nullptr;
    engine::Light* rightEngageLight = nullptr;
    engine::GameObject* cannonShoot = nullptr;  // laser origin; its forward is the laser
};
