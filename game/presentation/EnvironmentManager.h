// SPDX-License-Identifier: MIT
#pragma once
// The endless shaft: scrolls the three parallax layers, the six background images and the
// column of score markers, owns the launch platform and its fall, switches on the laser glow
// at the bottom and tells where the top of the play area is.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/BaseManager.h"

class EnvironmentManager : public BaseManager<EnvironmentManager> {
public:
    // Scene references.
    engine::Animator* animator = nullptr;
    engine::AudioSource* sfxRumble = nullptr;
    engine::AudioSource* sfxExplosion = nullptr;
    float backgroundSpeed = 0;  // positive moves the images down
    engine::GameObject* backgroundImage1 = nullptr;
    engine::GameObject* backgroundImage2 = nullptr;
    engine::GameObject* backgroundImage3 = nullptr;
    engine::GameObject* backgroundImage4 = nullptr;
    engine::GameObject* backgroundImage5 = nullptr;
    engine::GameObject* backgroundImage6 = nullptr;
    engine::GameObject* frontStructure1 = nullptr;
    engine::GameObject* frontStructure2 = nullptr;
    engine::GameObject* middleStructure1 = nullptr;
    engine::GameObject* middleStructure2 = nullptr;
    engine::GameObject* backStructure1 = nullptr;
    engine::GameObject* score = nullptr;  // parent of the score markers
    // Vertical velocities: negative moves down (the opposite sign of `backgroundSpeed`).
    float frontStructureSpeed = 0;
    float middleStructureSpeed = 0;
    float backStructureSpeed = 0;
    float scoreSpeed = 0;
    float scoreSpeedDefault = 0;
    float multiplyerSpeed = 0;
    engine::GameObject* laserGlow = nullptr;
    engine::GameObject* basePlatform = nullptr;
    engine::GameObject* topBoundary = nullptr;
    engine::ParticleSystem* energyBarEffect = nullptr;
    engine::ParticleSystem* smokeEffect1 = nullptr;
    engine::ParticleSystem* smokeEffect2 = nullptr;
    engine::ParticleSystem* smokeEffect3 = nullptr;
    engine::ParticleSystem* smokeEffect4 = nullptr;

    engine::Vec3 GetPostionTopBoundary() const;
    void AcelerateBackground();
    // The three returned sequences are only built here; the caller starts them.
    engine::Sequence NormalizeBackground();
    engine::Sequence DeactivatePlatform(float rate);
    // The deadly glow at the bottom of the shaft, once the platform has gone.
    void ActivateLaserGlow();
    engine::Sequence BasePlatformFall(float rate);
    // The fall's steps, in game seconds: from the crack to the explosion, and from the
    // explosion to the slide away.
    static constexpr double kCrackSeconds = 1.1;
    static constexpr double kExplosionSeconds = 0.7;
    void PlayEnergyBarEffect();
    void StopEnergyBarEffect();
    void ScoreSpeedStopped();
    void ScoreSpeedDefault();

    void Start() override;
    void Update() override;
};
