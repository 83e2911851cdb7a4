// SPDX-License-Identifier: MIT
#include "game/presentation/EnvironmentManager.h"

#include "engine/Context.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"

namespace {

// A relative move along the object's own axes, as the scenery pieces may be turned.
void TranslateSelf(engine::GameObject* obj, float dy) {
    if (!obj) return;
    engine::Transform& t = obj->transform();
    t.SetPosition(t.position() + t.rotation() * engine::Vec3{0, dy, 0});
}

void PlayEffect(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

void ShakeCamera(float shake, float amount) {
    if (auto* camera = CameraManager::Instance()) {
        camera->shake = shake;
        camera->shakeAmount = amount;
    }
}

}  // namespace

// With no boundary object set the answer is the origin, which a caller cannot tell from a boundary
// really placed there.
engine::Vec3 EnvironmentManager::GetPostionTopBoundary() const {
    return topBoundary ? topBoundary->transform().position() : engine::Vec3{};
}

// Scales the speeds in place, so calls add up: with the values from Start, -3 becomes -120, and a
// second call makes it -4800. One NormalizeBackground undoes one call.
void EnvironmentManager::AcelerateBackground() {
    frontStructureSpeed *= multiplyerSpeed;
    middleStructureSpeed *= multiplyerSpeed;
    backStructureSpeed *= multiplyerSpeed;
}

engine::Sequence EnvironmentManager::NormalizeBackground() {
    // A zero factor would make the targets infinite; keep the speeds as they are instead.
    const float divisor = multiplyerSpeed != 0 ? multiplyerSpeed : 1;
    // The targets are taken once, before the loop, because the loop overwrites the speeds they are
    // derived from.
    const float frontTarget = frontStructureSpeed / divisor;
    const float middleTarget = middleStructureSpeed / divisor;
    const float backTarget = backStructureSpeed / divisor;
    float p = 0;
    constexpr float rate = 0.2f;
    // At 0.2 a second p needs 5.5 game seconds to reach 1.1. Each frame blends from the speed
    // already reached, not from the first one, so the speeds close in on their targets well before
    // the loop ends.
    do {
        p += context().time.deltaTime * rate;
        const float f = engine::Clamp01(p * 0.5f);
        frontStructureSpeed = engine::Lerp(frontStructureSpeed, frontTarget, f);
        middleStructureSpeed = engine::Lerp(middleStructureSpeed, middleTarget, f);
        backStructureSpeed = engine::Lerp(backStructureSpeed, backTarget, f);
        co_await engine::NextFrame{};
    } while (p < 1.1f);
}

// The rate sets how long the slide lasts: 0.1 / rate, so 0.2 gives half a second. Each step covers
// only a small part of what is left, and at 60 frames a second the platform gets little more than
// halfway to the target before it stops and is hidden.
engine::Sequence EnvironmentManager::DeactivatePlatform(float rate) {
    const engine::Vec3 target{0, -40, 0};
    float p = 0;
    do {
        p += context().time.deltaTime * rate;
        if (basePlatform) {
            engine::Transform& t = basePlatform->transform();
            t.SetPosition(engine::Vec3::Lerp(t.position(), target, p * 0.5f));
        }
        co_await engine::NextFrame{};
    } while (p < 0.1f);
    co_await engine::WaitSeconds{0.5};
    if (basePlatform) basePlatform->SetActive(false);
}

void EnvironmentManager::ActivateLaserGlow() {
    if (laserGlow) laserGlow->SetActive(true);
}

// Plays the break-up as a timeline: smoke at 0, rumble and crack at 0.5, explosion at 1.6, slide
// and laser glow at 2.3, explosion sound cut at 2.6 seconds. The slide runs as its own sequence,
// so at a rate of 0.2 this one ends before the platform is hidden.
engine::Sequence EnvironmentManager::BasePlatformFall(float rate) {
    PlayEffect(smokeEffect1);
    PlayEffect(smokeEffect2);
    PlayEffect(smokeEffect3);
    PlayEffect(smokeEffect4);
    co_await engine::WaitSeconds{0.5};

    if (auto* audio = AudioManager::Instance(); audio && sfxRumble) audio->Play(sfxRumble);
    ShakeCamera(1, 0.3f);
    // The platform drawables time their cracks and folding from the moment this state begins, so
    // the waits below must stay in step with them.
    if (animator) animator->SetTrigger("Breaking");
    co_await engine::WaitSeconds{kCrackSeconds};

    if (sfxExplosion) sfxExplosion->Play();
    ShakeCamera(1, 1.5f);
    co_await engine::WaitSeconds{kExplosionSeconds};

    // On this manager, so the slide goes on whoever started the fall.
    StartSequence(DeactivatePlatform(rate));
    ActivateLaserGlow();
    co_await engine::WaitSeconds{0.3};

    if (sfxExplosion) sfxExplosion->Stop();
}

void EnvironmentManager::PlayEnergyBarEffect() { PlayEffect(energyBarEffect); }

void EnvironmentManager::StopEnergyBarEffect() {
    if (energyBarEffect) energyBarEffect->Stop();
}

void EnvironmentManager::ScoreSpeedStopped() { scoreSpeed = 0; }

// Goes back to the value Start stored, undoing ScoreSpeedStopped.
void EnvironmentManager::ScoreSpeedDefault() { scoreSpeed = scoreSpeedDefault; }

// Replaces whatever speeds were set on the fields beforehand, so tuning has to be done here.
void EnvironmentManager::Start() {
    backgroundSpeed = 0.09f;
    frontStructureSpeed = -3;
    middleStructureSpeed = -2;
    backStructureSpeed = -1;
    scoreSpeed = -8;
    scoreSpeedDefault = -8;
    multiplyerSpeed = 40;
}

void EnvironmentManager::Update() {
    auto* game = GameManager::Instance();
    if (!game) return;
    const GameState state = game->CurrentGameState();
    // In the other states nothing scrolls, but the speeds are kept and movement picks up where it
    // left off.
    if (state != GameState::PrepareStart && state != GameState::Start && state != GameState::Resume) return;
    const float dt = context().time.deltaTime;
    for (engine::GameObject* image :
         {backgroundImage1, backgroundImage2, backgroundImage3, backgroundImage4, backgroundImage5, backgroundImage6})
        TranslateSelf(image, -backgroundSpeed * dt);
    TranslateSelf(frontStructure1, frontStructureSpeed * dt);
    TranslateSelf(frontStructure2, frontStructureSpeed * dt);
    TranslateSelf(middleStructure1, middleStructureSpeed * dt);
    TranslateSelf(middleStructure2, middleStructureSpeed * dt);
    TranslateSelf(backStructure1, backStructureSpeed * dt);
    // The markers have a speed of their own, so they can be halted while the layers scroll on.
    TranslateSelf(score, scoreSpeed * dt);
}
