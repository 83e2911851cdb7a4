#include "scenes/PilotScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/AutoStart.h"
#include "game/player/InputManager.h"
#include "game/player/PilotDrawable.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerManager.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// Flight tuning. The jet pack's forces are fixed by the game (20 up, 35 or 5 down, a boost of
// 40 x the vertical speed); mass and gravity decide how they feel.
// Mass 1: the boost then takes away 80 % of the fall speed in one 0.02 s step, which catches a
// fall without bouncing the pilot up (below 0.8 the boost would reverse the fall outright).
constexpr float kPilotMass = 1;
// Earth gravity: thrust nets +10.2 units/s² and a free fall -14.8, so crossing half of the
// 32-unit-high screen takes 1.5 to 1.8 s, slow enough to steer between lasers with a thumb yet
// quick enough that letting go is felt at once. Anything at or above 20 and the jet pack could
// no longer lift.
constexpr Vec3 kWorldGravity{0, -9.81f, 0};

constexpr float kPilotHeight = 2.4f;
constexpr float kPilotWidth = 1.4f;
constexpr Vec3 kPilotStart{0, kLaunchPlatformTop + kPilotHeight / 2, kPilotDepth};

// Drawing order: scenery < platform < flame < pilot < shield and effects.
constexpr int kPlatformOrder = 5;
constexpr int kFlameOrder = 9;
constexpr int kPilotOrder = 10;
constexpr int kEffectOrder = 11;

ParticleSystem& AddEffect(const std::string& name, GameObject& parent, Vec3 localPosition) {
    auto& obj = GameObject::Create(name, parent);
    obj.transform().SetLocalPosition(localPosition);
    auto& effect = obj.AddComponent<ParticleSystem>();
    effect.sortingOrder = kEffectOrder;
    return effect;
}

engine::AudioSource& AddSound(const std::string& name, GameObject& parent, const std::string& clip,
                              bool loop) {
    auto& source = GameObject::Create(name, parent).AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
}

engine::Animator& AddAnimator(GameObject& pilot) {
    auto& animator = pilot.AddComponent<engine::Animator>();
    // Idle first: the pilot waits on the platform. Every trigger is taken from any state.
    for (PlayerAnimation a : {PlayerAnimation::Idle, PlayerAnimation::FlyingArmUp,
                              PlayerAnimation::FlyingArmDown, PlayerAnimation::Shooting,
                              PlayerAnimation::Dying})
        animator.AddState(std::string(PlayerAnimationName(a)));
    for (PlayerAnimation a : {PlayerAnimation::Idle, PlayerAnimation::FlyingArmUp,
                              PlayerAnimation::FlyingArmDown, PlayerAnimation::Shooting,
                              PlayerAnimation::Dying}) {
        const std::string name(PlayerAnimationName(a));
        animator.AddTransition("", name, name);
    }
    return animator;
}

void AddThruster(GameObject& pilot, PlayerManager& manager) {
    // Below the pack, blowing down; its sparks are a second effect below it, switched with it.
    auto& flame = AddEffect("Thruster", pilot, {0, -kPilotHeight / 2, 0});
    flame.sortingOrder = kFlameOrder;
    flame.playOnAwake = true;
    flame.emission.rateOverTime = 70;
    flame.startLifetime = 0.3f;
    flame.startSpeed = 7;
    flame.spreadDeg = 10;
    flame.startSize = 0.7f;
    flame.endSize = 0.15f;
    flame.startColor = {1.0f, 0.85f, 0.35f, 1};
    flame.endColor = {1.0f, 0.25f, 0.05f, 0};

    auto& sparks = AddEffect("ThrusterSparks", flame.gameObject(), {});
    sparks.sortingOrder = kFlameOrder;
    sparks.playOnAwake = true;
    sparks.emission.rateOverTime = 25;
    sparks.startLifetime = 0.45f;
    sparks.startSpeed = 9;
    sparks.spreadDeg = 25;
    sparks.startSize = 0.18f;
    sparks.endSize = 0.05f;
    sparks.startColor = {1.0f, 1.0f, 0.8f, 1};
    sparks.endColor = {1.0f, 0.5f, 0.1f, 0};
    manager.thruster = &flame;
}

void AddPilotEffects(GameObject& pilot, PlayerManager& manager) {
    // The shield is its own object: a hit switches it off and on again.
    auto& shield = AddEffect("ForceField", pilot, {});
    shield.worldSpace = false;
    shield.emission.rateOverTime = 12;
    shield.startLifetime = 0.6f;
    shield.startSpeed = 0.3f;
    shield.spreadDeg = 180;
    shield.startSize = 3.2f;
    shield.endSize = 3.6f;
    shield.startColor = {0.3f, 0.8f, 1.0f, 0.35f};
    shield.endColor = {0.3f, 0.8f, 1.0f, 0};
    manager.forceField = &shield;

    auto& shieldHit = AddEffect("ForceFieldSphere", pilot, {});
    shieldHit.loop = false;
    shieldHit.duration = 0.3f;
    shieldHit.burst = 16;
    shieldHit.emission.rateOverTime = 0;
    shieldHit.startLifetime = 0.3f;
    shieldHit.startSpeed = 6;
    shieldHit.spreadDeg = 180;
    shieldHit.startSize = 0.4f;
    shieldHit.startColor = {0.8f, 0.95f, 1.0f, 1};
    manager.forceFieldSphere = &shieldHit;

    auto& electric = AddEffect("EletrifyingEffect", pilot, {});
    electric.worldSpace = false;
    electric.emission.rateOverTime = 30;
    electric.startLifetime = 0.25f;
    electric.startSpeed = 2.5f;
    electric.spreadDeg = 180;
    electric.startSize = 0.25f;
    electric.startColor = {0.6f, 0.9f, 1.0f, 1};
    manager.eletrifyingEffect = &electric;

    auto& crystal = AddEffect("CollectYellowCrystalEffect", pilot, {});
    crystal.loop = false;
    crystal.duration = 0.2f;
    crystal.burst = 12;
    crystal.emission.rateOverTime = 0;
    crystal.startLifetime = 0.4f;
    crystal.startSpeed = 4;
    crystal.spreadDeg = 180;
    crystal.startSize = 0.3f;
    crystal.startColor = {1.0f, 0.84f, 0.2f, 1};
    manager.collectYellowCrystalEffect = &crystal;

    auto& reversed = AddEffect("ReverseGravityEffect", pilot, {});
    reversed.worldSpace = false;
    reversed.emission.rateOverTime = 20;
    reversed.startLifetime = 0.7f;
    reversed.startSpeed = 1.5f;
    reversed.spreadDeg = 180;
    reversed.startSize = 0.35f;
    reversed.startColor = {1.0f, 0.2f, 0.5f, 0.9f};
    manager.reverseGravityEffect = &reversed;

    auto& dying = AddEffect("DyingEffect", pilot, {});
    dying.burst = 30;
    dying.emission.rateOverTime = 40;
    dying.startLifetime = 0.6f;
    dying.startSpeed = 5;
    dying.spreadDeg = 180;
    dying.startSize = 0.6f;
    dying.endSize = 0.2f;
    dying.startColor = {1.0f, 0.6f, 0.2f, 1};
    dying.endColor = {0.3f, 0.3f, 0.3f, 0};
    manager.dyingEffect = &dying;

    manager.forceField20 = "Textures/ForceField20";
    manager.forceField50 = "Textures/ForceField50";
    manager.forceField100 = "Textures/ForceField100";
}

void AddPilotSounds(GameObject& managerObject, PlayerManager& manager) {
    manager.sfxThruster = &AddSound("SfxThruster", managerObject, "Sounds/JetpackLong", true);
    manager.sfxThrusterEnd = &AddSound("SfxThrusterEnd", managerObject, "Sounds/JetpackEnd", false);
    manager.sfxShieldGlow = &AddSound("SfxShieldGlow", managerObject, "Sounds/ShieldGlow", true);
    manager.sfxShieldHit = &AddSound("SfxShieldHit", managerObject, "Sounds/ShieldHit", false);
    manager.sfxEletrifyingCharge =
        &AddSound("SfxEletrifyingCharge", managerObject, "Sounds/EletrifyingCharge", false);
    manager.sfxEletrifyingPulse =
        &AddSound("SfxEletrifyingPulse", managerObject, "Sounds/EletrifyingPulse", true);
    manager.sfxDying = &AddSound("SfxDying", managerObject, "Sounds/Dying", false);
}

void AddLaunchPlatform() {
    auto& platform = GameObject::Create("LaunchPlatform");
    // No collider: the pilot stands on it held by the game, and it breaks away during the
    // intro, so nothing may ever land on it.
    constexpr Vec3 kSize{4.5f, 1.0f, 2};
    platform.transform().SetPosition({0, kLaunchPlatformTop - kSize.y / 2, kPilotDepth});
    auto& mesh = platform.AddComponent<engine::MeshRenderer>();
    mesh.size = kSize;
    mesh.color = {0.35f, 0.38f, 0.46f, 1};
    mesh.sortingOrder = kPlatformOrder;

    auto& stripe = GameObject::Create("LaunchPlatformStripe", platform);
    stripe.transform().SetLocalPosition({0, kSize.y / 2 - 0.1f, 0});
    auto& stripeMesh = stripe.AddComponent<engine::MeshRenderer>();
    stripeMesh.size = {kSize.x, 0.2f, kSize.z};
    stripeMesh.color = {1.0f, 0.75f, 0.1f, 1};
    stripeMesh.sortingOrder = kPlatformOrder;
}

}  // namespace

void AddPilot(engine::Scene&) {
    engine::Physics::SetGravity(kWorldGravity);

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
    AddPilotSounds(managerObject, manager);
    AddLaunchPlatform();
}

void AddAutoStart() { GameObject::Create("AutoStart").AddComponent<AutoStart>(); }
