// SPDX-License-Identifier: MIT
#include "scenes/PilotScene.h"

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/core/AutoStart.h"
#include "game/player/InputManager.h"
#include "game/player/PilotDrawable.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/LaunchPlatformDrawable.h"
#include "game/presentation/ScorePopDrawable.h"
#include "scenes/AudioClips.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneStyle.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Flight tuning. The jet pack's forces are fixed by the game (20 up, 35 or 5 down, a boost of
// 40 x the vertical speed); mass and gravity decide how they feel.
// Mass 1: the boost then takes away 80 % of the fall speed in one 0.02 s step, which catches a
// fall without bouncing the pilot up (below 0.8 the boost would reverse the fall outright).
constexpr float kPilotMass = 1;
// Earth gravity: thrust nets +10.2 units/s² and a free fall -14.8, so crossing half of the
// 30-unit-high screen takes 1.4 to 1.7 s, slow enough to steer between lasers with a thumb yet
// quick enough that letting go is felt at once. Anything at or above 20 and the jet pack could
// no longer lift.
constexpr Vec3 kWorldGravity{0, -9.81f, 0};

// 144 x 84 pixels at 64 pixels a unit.
constexpr float kPilotHeight = 2.25f;
constexpr float kPilotWidth = 1.3125f;
constexpr Vec3 kPilotStart{0, kLaunchPlatformTop + kPilotHeight / 2, kPilotDepth};

// Drawing order: scenery < platform < flame < pilot < shield and effects.
constexpr int kPlatformOrder = 5;
constexpr int kFlameOrder = 9;
constexpr int kPilotOrder = 10;
constexpr int kEffectOrder = kPilotEffectOrder;

engine::Animator& AddAnimator(GameObject& pilot) {
    auto& animator = pilot.AddComponent<engine::Animator>();
    // Idle first: the pilot waits on the platform. Every trigger is taken from any state.
    constexpr PlayerAnimation kAnimations[] = {PlayerAnimation::Idle, PlayerAnimation::FlyingArmUp,
                                               PlayerAnimation::FlyingArmDown, PlayerAnimation::Shooting,
                                               PlayerAnimation::Dying};
    for (PlayerAnimation a : kAnimations) animator.AddState(std::string(PlayerAnimationName(a)));
    for (PlayerAnimation a : kAnimations) {
        const std::string name(PlayerAnimationName(a));
        animator.AddTransition("", name, name);
    }
    return animator;
}

void AddThruster(GameObject& pilot, PlayerManager& manager) {
    // Below the pack, blowing down; its sparks are a second effect below it, switched with it.
    auto& flame = AddEffect("Thruster", pilot,
                            {.position = {0, -kPilotHeight / 2, 0},
                             .sortingOrder = kFlameOrder,
                             .rateOverTime = 70,
                             .playOnAwake = true,
                             .startLifetime = 0.3f,
                             .startSpeed = 7,
                             .spreadDeg = 10,
                             .startSize = 0.7f,
                             .endSize = 0.15f,
                             .startColor = {1.0f, 0.85f, 0.35f, 1},
                             .endColor = {1.0f, 0.25f, 0.05f, 0},
                             .glow = true});
    AddEffect("ThrusterSparks", flame.gameObject(),
              {.sortingOrder = kFlameOrder,
               .rateOverTime = 25,
               .playOnAwake = true,
               .startLifetime = 0.45f,
               .startSpeed = 9,
               .spreadDeg = 25,
               .startSize = 0.18f,
               .endSize = 0.05f,
               .startColor = {1.0f, 1.0f, 0.8f, 1},
               .endColor = {1.0f, 0.5f, 0.1f, 0},
               .glow = true});
    manager.flight.thruster = &flame;
}

void AddPilotEffects(GameObject& pilot, PlayerManager& manager) {
    // The shield is its own object: a hit switches it off and on again.
    manager.weapons.forceField = &AddEffect("ForceField", pilot,
                                            {.sortingOrder = kEffectOrder,
                                             .rateOverTime = 12,
                                             .startLifetime = 0.6f,
                                             .startSpeed = 0.3f,
                                             .spreadDeg = 180,
                                             .startSize = 3.2f,
                                             .endSize = 3.6f,
                                             .startColor = {0.3f, 0.8f, 1.0f, 0.35f},
                                             .endColor = {0.3f, 0.8f, 1.0f, 0},
                                             .worldSpace = false,
                                             .glow = true});
    manager.weapons.forceFieldSphere = &AddEffect("ForceFieldSphere", pilot,
                                                  {.sortingOrder = kEffectOrder,
                                                   .rateOverTime = 0,
                                                   .loop = false,
                                                   .duration = 0.3f,
                                                   .burst = 16,
                                                   .startLifetime = 0.3f,
                                                   .startSpeed = 6,
                                                   .spreadDeg = 180,
                                                   .startSize = 0.4f,
                                                   .startColor = {0.8f, 0.95f, 1.0f, 1},
                                                   .glow = true});
    manager.weapons.eletrifyingEffect = &AddEffect("EletrifyingEffect", pilot,
                                                   {.sortingOrder = kEffectOrder,
                                                    .rateOverTime = 30,
                                                    .startLifetime = 0.25f,
                                                    .startSpeed = 2.5f,
                                                    .spreadDeg = 180,
                                                    .startSize = 0.25f,
                                                    .startColor = {0.6f, 0.9f, 1.0f, 1},
                                                    .worldSpace = false,
                                                    .glow = true});
    manager.scoring.collectYellowCrystalEffect = &AddEffect("CollectYellowCrystalEffect", pilot,
                                                            {.sortingOrder = kEffectOrder,
                                                             .rateOverTime = 0,
                                                             .loop = false,
                                                             .duration = 0.2f,
                                                             .burst = 12,
                                                             .startLifetime = 0.4f,
                                                             .startSpeed = 4,
                                                             .spreadDeg = 180,
                                                             .startSize = 0.3f,
                                                             .startColor = {1.0f, 0.84f, 0.2f, 1},
                                                             .glow = true});
    manager.flight.reverseGravityEffect = &AddEffect("ReverseGravityEffect", pilot,
                                                     {.sortingOrder = kEffectOrder,
                                                      .rateOverTime = 20,
                                                      .startLifetime = 0.7f,
                                                      .startSpeed = 1.5f,
                                                      .spreadDeg = 180,
                                                      .startSize = 0.35f,
                                                      .startColor = {1.0f, 0.2f, 0.5f, 0.9f},
                                                      .worldSpace = false,
                                                      .glow = true});
    manager.runEnd.dyingEffect = &AddEffect("DyingEffect", pilot,
                                            {.sortingOrder = kEffectOrder,
                                             .rateOverTime = 40,
                                             .burst = 30,
                                             .startLifetime = 0.6f,
                                             .startSpeed = 5,
                                             .spreadDeg = 180,
                                             .startSize = 0.6f,
                                             .endSize = 0.2f,
                                             .startColor = {1.0f, 0.6f, 0.2f, 1},
                                             .endColor = {0.3f, 0.3f, 0.3f, 0},
                                             .glow = true});

    manager.weapons.forceField20 = "Textures/ForceField20";
    manager.weapons.forceField50 = "Textures/ForceField50";
    manager.weapons.forceField100 = "Textures/ForceField100";
}

void AddPilotSounds(GameObject& owner, PlayerManager& manager) {
    manager.flight.sfxThruster = &AddSound("SfxThruster", owner, clips::kJetpackLong, true);
    manager.weapons.sfxShieldGlow = &AddSound("SfxShieldGlow", owner, clips::kShieldGlow, true);
    manager.weapons.sfxShieldHit = &AddSound("SfxShieldHit", owner, clips::kShieldHit);
    manager.weapons.sfxEletrifyingCharge = &AddSound("SfxEletrifyingCharge", owner, clips::kEletrifyingCharge);
    manager.weapons.sfxEletrifyingPulse = &AddSound("SfxEletrifyingPulse", owner, clips::kEletrifyingPulse, true);
    manager.runEnd.sfxDying = &AddSound("SfxDying", owner, clips::kDying);
    manager.scoring.sfxNewBest = &AddSound("SfxNewBest", owner, clips::kNewBest);
}

void AddLaunchPlatform() {
    auto& platform = GameObject::Create("LaunchPlatform");
    // No collider: the pilot stands on it held by the game, and it breaks away during the
    // intro, so nothing may ever land on it.
    constexpr Vec3 kSize{4.5f, 1.0f, 2};
    platform.transform().SetPosition({0, kLaunchPlatformTop - kSize.y / 2, kPilotDepth});
    auto& deck = platform.AddComponent<LaunchPlatformDrawable>();
    deck.size = {kSize.x, kSize.y};
    deck.sortingOrder = kPlatformOrder;
}

// The "+1" of each marker passed, over everything of the world.
void AddScorePop(GameObject& pilot) {
    auto& pop = GameObject::Create("ScorePop").AddComponent<ScorePopDrawable>();
    pop.pilot = &pilot;
    pop.font = style::kBoldFont;
    pop.sortingOrder = kEffectOrder + 1;
}

}  // namespace

void AddPilot(engine::Scene& scene) {
    scene.context().Get<engine::PhysicsWorld>().SetGravity(kWorldGravity);

    auto& managerObject = GameObject::Create("PlayerManager");
    auto& manager = managerObject.AddComponent<PlayerManager>();
    GameObject::Create("InputManager").AddComponent<InputManager>();

    auto& pilot = GameObject::Create("Player");
    pilot.SetTag("Player");
    pilot.transform().SetPosition(kPilotStart);
    pilot.AddComponent<engine::CapsuleCollider>(kPilotWidth / 2, kPilotHeight);
    // Held (no gravity, kinematic) until the launch, as PlayerManager also makes it at creation.
    auto& body = pilot.AddComponent<engine::Rigidbody>(kPilotMass);
    body.useGravity = false;
    body.isKinematic = true;
    auto& drawable = pilot.AddComponent<PilotDrawable>();
    drawable.size = {kPilotWidth, kPilotHeight};
    drawable.sortingOrder = kPilotOrder;
    manager.player = &pilot;
    manager.animator = &AddAnimator(pilot);

    AddThruster(pilot, manager);
    AddPilotEffects(pilot, manager);
    drawable.hitBurst = manager.weapons.forceFieldSphere;
    drawable.thruster = manager.flight.thruster;
    AddPilotSounds(managerObject, manager);
    AddLaunchPlatform();
    AddScorePop(pilot);
}

void AddAutoStart() { GameObject::Create("AutoStart").AddComponent<AutoStart>(); }
