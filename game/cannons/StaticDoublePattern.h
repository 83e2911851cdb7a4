#pragma once
// SD: before each shot deploys an extra cannon above or below itself and fires both.
#include "game/cannons/BaseAIPattern.h"
#include "game/cannons/CannonParts.h"

class StaticDoublePattern : public BaseAIPattern, public CannonParts {
public:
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
