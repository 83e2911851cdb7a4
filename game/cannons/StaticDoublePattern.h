#pragma once
// SD: before each shot deploys an extra cannon above or below itself and fires both.
#include "game/cannons/BaseAIPattern.h"

class StaticDoublePattern : public BaseAIPattern {
public:
    engine::ParticleSystem* leftLaser = nullptr;
    engine::ParticleSystem* rightLaser = nullptr;
    engine::ParticleSystem* engageLeftLaser = nullptr;
    engine::ParticleSystem* engageRightLaser = nullptr;
    engine::Light* leftEngageLight = nullptr;
    engine::Light* rightEngageLight = nullptr;
    engine::GameObject* cannonShoot = nullptr;  // laser origin; its forward is the laser
    engine::ParticleSystem* engageLeftLaserDuplicated = nullptr;
    engine::ParticleSystem* engageRightLaserDuplicated = nullptr;
    engine::Ref<Cannon> duplicatedCannon;
    float duplicatedCannonMinYPosition = 0;
    float duplicatedCannonMaxYPosition = 0;

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
