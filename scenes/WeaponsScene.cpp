#include "scenes/WeaponsScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/EletrifyingDrawable.h"
#include "game/player/ForceFieldDrawable.h"
#include "game/player/PlayerManager.h"
#include "game/player/ShotBeamDrawable.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// The beams leave the pilot at its shoulders and reach as far as the shot's ray.
constexpr float kShoulderX = 0.6f;
constexpr float kBeamSeconds = 0.35f;
// Where a wave's cannons stand (their parts at the screen edges): a destroyed wave bursts there,
// at the height of the pilot that hit it.
constexpr float kCannonEdgeX = 8.64f;

// Drawing order: the pilot is 10, its effects 11; the beams go over everything in the shaft.
constexpr int kEffectOrder = 11;
constexpr int kBeamOrder = 13;

constexpr Color kBeamBlue{0.55f, 0.9f, 1.0f, 1};
constexpr Color kFlameMagenta{1.0f, 0.3f, 0.9f, 1};
constexpr Color kBlastOrange{1.0f, 0.6f, 0.2f, 1};

ParticleSystem& AddEffect(const std::string& name, GameObject& parent, Vec3 localPosition) {
    auto& obj = GameObject::Create(name, parent);
    obj.transform().SetLocalPosition(localPosition);
    auto& effect = obj.AddComponent<ParticleSystem>();
    effect.sortingOrder = kEffectOrder;
    return effect;
}

engine::AudioSource* AddSound(GameObject& parent, const std::string& name, const std::string& clip,
                              float seconds) {
    auto& source = GameObject::Create(name, parent).AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.clipLength = seconds;
    return &source;
}

ParticleSystem& AddBeam(GameObject& pilot, bool left) {
    const float side = left ? -1.0f : 1.0f;
    auto& beam = AddEffect(left ? "LeftLaser" : "RightLaser", pilot, {side * kShoulderX, 0.2f, 0});
    beam.loop = false;
    beam.duration = kBeamSeconds;
    beam.burst = 24;
    beam.emission.rateOverTime = 60;
    beam.direction = {side, 0, 0};
    beam.spreadDeg = 2;
    beam.startSpeed = 30;
    beam.startLifetime = 0.3f;
    beam.startSize = 0.45f;
    beam.endSize = 0.15f;
    beam.startColor = kBeamBlue;
    beam.endColor = {1, 1, 1, 0};
    beam.sortingOrder = kBeamOrder;
    auto& drawable = beam.gameObject().AddComponent<ShotBeamDrawable>();
    drawable.direction = {side, 0, 0};
    drawable.length = PlayerManager::kShotRange - kShoulderX;
    drawable.color = kBeamBlue;
    drawable.sortingOrder = kBeamOrder;
    return beam;
}

void AddCannonExplosion(GameObject& pilot, float x) {
    auto& blast = AddEffect(x < 0 ? "ExplosionCannonLeft" : "ExplosionCannonRight", pilot, {x, 0, 0});
    blast.gameObject().SetTag("ExplosionCannon");
    blast.loop = false;
    blast.duration = 0.4f;
    blast.burst = 40;
    blast.emission.rateOverTime = 30;
    blast.spreadDeg = 180;
    blast.startSpeed = 7;
    blast.startLifetime = 0.7f;
    blast.startSize = 0.9f;
    blast.endSize = 0.2f;
    blast.startColor = kBlastOrange;
    blast.endColor = {0.4f, 0.35f, 0.3f, 0};
}

ParticleSystem& AddHeadStartEffect(GameObject& pilot) {
    // A second, wilder flame under the jet pack while the head start lasts.
    auto& flame = AddEffect("HeadStartEffect", pilot, {0, -1.3f, 0});
    flame.emission.rateOverTime = 90;
    flame.direction = {0, -1, 0};
    flame.spreadDeg = 25;
    flame.startSpeed = 12;
    flame.startLifetime = 0.45f;
    flame.startSize = 1.1f;
    flame.endSize = 0.2f;
    flame.startColor = kFlameMagenta;
    flame.endColor = {0.4f, 0.2f, 1.0f, 0};
    return flame;
}

}  // namespace

void AddPilotWeapons(engine::Scene&) {
    GameObject* pilot = engine::SceneManager::Find("Player");
    GameObject* managerObject = engine::SceneManager::Find("PlayerManager");
    PlayerManager* manager = managerObject ? managerObject->GetComponent<PlayerManager>() : nullptr;
    if (!pilot || !manager) return;

    manager->leftLaser = &AddBeam(*pilot, true);
    manager->rightLaser = &AddBeam(*pilot, false);
    AddCannonExplosion(*pilot, -kCannonEdgeX);
    AddCannonExplosion(*pilot, kCannonEdgeX);
    manager->headStartEffect = &AddHeadStartEffect(*pilot);

    if (manager->forceField) {
        auto& shield = manager->forceField->gameObject().AddComponent<ForceFieldDrawable>();
        shield.textures = {manager->forceField20, manager->forceField50, manager->forceField100};
        shield.sortingOrder = kEffectOrder;
    }
    if (manager->eletrifyingEffect) {
        auto& sparks = manager->eletrifyingEffect->gameObject().AddComponent<EletrifyingDrawable>();
        sparks.sortingOrder = kEffectOrder;
    }

    // The shot's sound rings on until the shot cuts it, 1.5 s after the beams.
    manager->sfxShot = AddSound(*managerObject, "SfxShot", "Sounds/LaserShot", 2.5f);
    manager->sfxVoice = AddSound(*managerObject, "SfxVoice", "Sounds/PilotVoice", 1.2f);
    manager->sfxFastStart = AddSound(*managerObject, "SfxFastStart", "Sounds/FastStart", 1.5f);
    manager->sfxTurboStart = AddSound(*managerObject, "SfxTurboStart", "Sounds/TurboStart", 2);
    manager->sfxExplosion = AddSound(*managerObject, "SfxHeadStartExplosion", "Sounds/HeadStartExplosion", 1.5f);
    manager->sfxCannonExplosion = AddSound(*managerObject, "SfxCannonExplosion", "Sounds/CannonExplosion", 1.5f);
}
