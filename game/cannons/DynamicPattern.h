#pragma once
// D: moves like S, and while firing slides towards the pilot's height.
#include "game/cannons/BaseAIPattern.h"

class DynamicPattern : public BaseAIPattern {
public:
    engine::ParticleSystem* leftLaser = nullptr;
    engine::ParticleSystem* rightLaser = nullptr;
    engine::ParticleSystem* engageLeftLaser = nullptr;
    engine::ParticleSystem* engageRightLaser = nullptr;
    engine::Light* leftEngageLight = nullptr;
    engine::Light* rightEngageLight = nullptr;
    engine::GameObject* cannonShoot = nullptr;  // laser origin; its forward is the laser
    // Root world position one ease step towards endPosition, i seconds into the shot.
    void MoveShooting(float i);

    void Awake() override;
    void UpgradeLevel() override;
    engine::Sequence Move() override;
    engine::Sequence Engage() override;
    engine::Sequence Shoot() override;
    engine::Sequence Disengage() override;
};
