#pragma once
// C: follows the pilot's height for a second, blinking, then fires; no moves are counted.
#include "game/cannons/BaseAIPattern.h"

class ChasingPattern : public BaseAIPattern {
public:
    engine::ParticleSystem* leftLaser = nullptr;
    engine::ParticleSystem* rightLaser = nullptr;
    engine::ParticleSystem* engageLeftLaser = nullptr;
    engine::ParticleSystem* engageRightLaser = nullptr;
    engine::Light* leftEngageLight = nullptr;
    engine::Light* rightEngageLight = nullptr;
    engine::GameObject* cannonShoot = nullptr;  // laser origin; its forward is the laser

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
