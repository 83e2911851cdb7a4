// SPDX-License-Identifier: MIT
#include "scenes/CannonScene.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/cannons/Cannon.h"
#include "game/cannons/CannonGlowDrawable.h"
#include "game/cannons/CannonHousingDrawable.h"
#include "game/cannons/CannonLaserDrawable.h"
#include "game/cannons/CannonShoot.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/EnemyManager.h"
#include "game/cannons/EngageLight.h"
#include "game/cannons/LaserEffect.h"
#include "game/cannons/RecycleCannons.h"
#include "game/cannons/RespawnObject.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"
#include "game/cannons/TopBoundary.h"
#include "game/cannons/TopLaserPattern.h"
#include "game/cannons/TouchLaserGlow.h"
#include "scenes/AudioClips.h"
#include "scenes/PilotScene.h"
#include "scenes/SceneBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Layout, world units. At 64 pixels a unit the camera shows x in [-8.4375, 8.4375] and y in
// [-15, 15] on the 1080 x 1920 screen (more on a taller one); everything the lasers must meet
// lies in the pilot's plane.
constexpr float kDepth = kPilotDepth;
// The parts start where FixPositionsOnDevice puts them on the 1080 x 1920 screen; on another
// screen it moves them.
constexpr float kEdgeX = kCannonEdgeX;
// Narrow enough that a part at the edge is seen whole (it ends 0.0125 inside the screen).
constexpr float kPartWidth = 0.65f;
constexpr float kPartHeight = 1.2f;
constexpr float kLaserStart = 0.375f;  // from the part's centre, inwards
// Waves slide in from just below or just above the screen, out of sight on a phone's taller
// screen too (y up to 18.28 at 2340 pixels).
constexpr Vec3 kSpawnBelow{0, -19.5f, kDepth};
constexpr Vec3 kSpawnAbove{0, 19.5f, kDepth};
// The top boundary: lingering in its volume, from height 11.25 up past the top of the screen
// (15), summons the top laser, which settles 0.75 below the boundary object's own height. The
// object stands at 13.875, so the laser's beam runs at 13.125, across the part of the volume
// that is on the screen, where the lingering pilot is. The volume stops short of the screen
// edges so the cannons' own hit volumes, which sit at the right edge, never enter or leave it
// (any leaving collider resets the count).
constexpr float kTopBoundaryY = 13.875f;
constexpr float kTopBoundaryBottom = 11.25f;
constexpr Vec3 kTopBoundarySize{13.125f, 9.375f, 6};
// The laser glow along the bottom edge: touching it kills. It spans a phone's wider view too.
constexpr float kLaserGlowY = -14.625f;
constexpr Vec3 kLaserGlowSize{21, 1.125f, 6};
// Off screen below (a phone's screen too): a cannon whose hit volume gets this far is put back
// in its pool (clear of a wave spawned below, whose hit volume reaches down to -20.4), and
// scenery that has scrolled past the bottom is lifted back above the screen.
constexpr Vec3 kRecycleZone{0, -22, kDepth};
constexpr Vec3 kRecycleZoneSize{40, 2, 20};
constexpr Vec3 kRespawnZone{0, -30, kDepth};
constexpr Vec3 kRespawnZoneSize{2000, 4, 2000};

// Drawing order: scenery < glow < cannon parts < pilot (10) < beams.
constexpr int kGlowOrder = 6;
constexpr int kPartOrder = 8;
constexpr int kBeamOrder = 12;

// Each cannon sound is taken to last a second.
constexpr float kSoundSeconds = 1;

constexpr Color kLaserRed{1.0f, 0.15f, 0.2f, 1};
constexpr Color kSparkOrange{1.0f, 0.6f, 0.2f, 1};

struct Look {
    Color body;
    Color glow;
};
constexpr Look kStaticLook{{0.45f, 0.55f, 0.70f, 1}, kLaserRed};
constexpr Look kStaticDoubleLook{{0.25f, 0.65f, 0.65f, 1}, kLaserRed};
constexpr Look kDynamicLook{{0.85f, 0.50f, 0.20f, 1}, kLaserRed};
constexpr Look kDynamicDoubleLook{{0.90f, 0.70f, 0.20f, 1}, kLaserRed};
constexpr Look kChasingLook{{0.60f, 0.35f, 0.80f, 1}, {1.0f, 0.3f, 0.9f, 1}};
constexpr Look kTopLaserLook{{0.85f, 0.20f, 0.45f, 1}, {1.0f, 0.2f, 0.6f, 1}};

// Facing across the screen: forward (+z) turned onto +x or -x.
const engine::Quat kFacingRight = engine::Quat::Euler(0, 90, 0);
const engine::Quat kFacingLeft = engine::Quat::Euler(0, -90, 0);

// One side of a cannon, with what hangs below it.
struct Side {
    GameObject* part = nullptr;
    engine::Light* light = nullptr;
    engine::ParticleSystem* engage = nullptr;
    engine::ParticleSystem* laser = nullptr;
    GameObject* shotOrigin = nullptr;
};

Side BuildSide(GameObject& root, bool left, const Look& look) {
    Side side;
    const float x = left ? -kEdgeX : kEdgeX;
    const float inward = left ? 1.0f : -1.0f;
    side.part = &AddChild(left ? "left_cannon" : "right_cannon", root, {x, 0, 0});
    AddMesh(*side.part, {.size = {kPartWidth, kPartHeight, 1}, .color = look.body, .sortingOrder = kPartOrder});

    auto& lightObject = AddChild("engage_light", *side.part, {0.33f * inward, 0, 0});
    side.light = &lightObject.AddComponent<engine::Light>();
    side.light->color = look.glow;
    side.light->intensity = 1;
    lightObject.AddComponent<CannonGlowDrawable>().sortingOrder = kGlowOrder;

    auto& housing = side.part->AddComponent<CannonHousingDrawable>();
    housing.size = {kPartWidth, kPartHeight};
    housing.body = look.body;
    housing.inward = inward;
    housing.charge = side.light;
    housing.sortingOrder = kPartOrder + 1;

    side.engage = &AddEffect("engage_effect", *side.part,
                             {.position = {kLaserStart * inward, 0, 0},
                              .sortingOrder = kGlowOrder,
                              .rateOverTime = 20,
                              .loop = false,
                              .duration = 0.6f,
                              .burst = 14,
                              .startSpeed = 2.5f,
                              .spreadDeg = 180,
                              .startSize = 0.25f,
                              .startColor = kSparkOrange,
                              .endColor = WithAlpha(kSparkOrange, 0),
                              .glow = true});

    side.laser = &AddEffect("laser", *side.part,
                            {.position = {kLaserStart * inward, 0, 0},
                             .sortingOrder = kBeamOrder,
                             .rateOverTime = 50,
                             .startLifetime = 0.28f,
                             .startSpeed = 30,
                             .direction = {0, 0, 1},
                             .spreadDeg = 1,
                             .startSize = 0.4f,
                             .endSize = 0.2f,
                             .startColor = kLaserRed,
                             .endColor = {1, 0.5f, 0.5f, 0},
                             .glow = true});
    GameObject& laserObject = side.laser->gameObject();
    laserObject.transform().SetLocalRotation(left ? kFacingRight : kFacingLeft);
    auto& beam = laserObject.AddComponent<CannonLaserDrawable>();
    beam.length = kEdgeX - kLaserStart;  // the two halves meet in the middle
    beam.color = look.glow;
    beam.sortingOrder = kBeamOrder;

    if (left) {
        // The laser test runs from here across the screen to where the right half of the beam
        // starts, as far as the beam is drawn.
        side.shotOrigin = &AddChild("cannon_shoot", *side.part, {0.65f, 0, 0});
        side.shotOrigin->transform().SetLocalRotation(kFacingRight);
    }
    return side;
}

void AddSounds(GameObject& root, engine::AudioSource*& movement, engine::AudioSource*& shot,
               engine::AudioSource*& engage) {
    movement = &AddSound("sfx_movement", root, {.clip = clips::kCannonMovement.path, .clipLength = kSoundSeconds});
    shot = &AddSound("sfx_shot", root, {.clip = clips::kCannonShot.path, .clipLength = kSoundSeconds});
    engage = &AddSound("sfx_engage", root, {.clip = clips::kCannonLightsUp.path, .clipLength = kSoundSeconds});
}

// The pilot's shot looks for this: a direct child of the root, at the right part, where the
// shot's ray (from the pilot, to the right) reaches it.
void AddHitVolume(GameObject& root) {
    auto& volume = AddChild("hit_volume", root, {kEdgeX, 0, 0});
    volume.SetTag("CannonShoot");
    auto& sphere = volume.AddComponent<engine::SphereCollider>(0.9f);
    sphere.isTrigger = true;
}

// A pattern template: the pattern on the root, its two parts at the screen edges with lights,
// effects and the shot origin, its sounds and its hit volume.
template <class Pattern>
void BuildPattern(GameObject& root, const Look& look) {
    // The pattern first: the template is loaded as it, and it wires the parts below.
    auto& pattern = root.AddComponent<Pattern>();
    Side left = BuildSide(root, true, look);
    Side right = BuildSide(root, false, look);
    pattern.leftLaser = left.laser;
    pattern.rightLaser = right.laser;
    pattern.engageLeftLaser = left.engage;
    pattern.engageRightLaser = right.engage;
    pattern.leftEngageLight = left.light;
    pattern.rightEngageLight = right.light;
    pattern.cannonShoot = left.shotOrigin;
    AddHitVolume(root);
    AddSounds(root, pattern.sfxMovement, pattern.sfxShot, pattern.sfxEngage);
}

// The extra cannon of the double patterns: found through its markers and tags, not wired.
void BuildExtraCannon(GameObject& root) {
    root.AddComponent<Cannon>();
    for (bool left : {true, false}) {
        Side side = BuildSide(root, left, kStaticDoubleLook);
        side.light->gameObject().AddComponent<EngageLight>();
        side.laser->gameObject().AddComponent<LaserEffect>();
        side.engage->gameObject().SetTag(left ? "LeftCannonEngage" : "RightCannonEngage");
        if (side.shotOrigin) side.shotOrigin->AddComponent<CannonShoot>();
    }
}

}  // namespace

void RegisterCannonTemplates() {
    engine::Resources::Register("Props/StaticEnemy",
                                [](GameObject& root) { BuildPattern<StaticPattern>(root, kStaticLook); });
    engine::Resources::Register("Props/StaticDoubleEnemy",
                                [](GameObject& root) { BuildPattern<StaticDoublePattern>(root, kStaticDoubleLook); });
    engine::Resources::Register("Props/DynamicEnemy",
                                [](GameObject& root) { BuildPattern<DynamicPattern>(root, kDynamicLook); });
    engine::Resources::Register("Props/DynamicDoubleEnemy",
                                [](GameObject& root) { BuildPattern<DynamicDoublePattern>(root, kDynamicDoubleLook); });
    engine::Resources::Register("Props/ChasingEnemy",
                                [](GameObject& root) { BuildPattern<ChasingPattern>(root, kChasingLook); });
    engine::Resources::Register("Props/TopLaserEnemy",
                                [](GameObject& root) { BuildPattern<TopLaserPattern>(root, kTopLaserLook); });
    engine::Resources::Register("Templates/Cannon", BuildExtraCannon);
}

void AddCannons(engine::Scene&) {
    auto& spawnBelow = GameObject::Create("CannonSpawnBelow");
    spawnBelow.transform().SetPosition(kSpawnBelow);
    auto& spawnAbove = GameObject::Create("CannonSpawnAbove");
    spawnAbove.transform().SetPosition(kSpawnAbove);

    // The scenery finds these two by name: it tells where the top of the play area is and
    // switches the glow on at launch, so the cannons must be added before it.
    auto& topBoundary = GameObject::Create("TopBoundary");
    topBoundary.transform().SetPosition({0, kTopBoundaryY, kDepth});
    AddTrigger(topBoundary, kTopBoundarySize, {0, kTopBoundaryBottom - kTopBoundaryY + kTopBoundarySize.y / 2, 0});
    topBoundary.AddComponent<TopBoundary>();

    auto& laserGlow = GameObject::Create("LaserGlow");
    laserGlow.transform().SetPosition({0, kLaserGlowY, kDepth});
    AddTrigger(laserGlow, kLaserGlowSize);
    laserGlow.AddComponent<TouchLaserGlow>();
    AddMesh(laserGlow, {.size = kLaserGlowSize, .color = {1.0f, 0.1f, 0.15f, 0.85f}, .sortingOrder = kBeamOrder});

    auto& recycle = GameObject::Create("RecycleCannons");
    recycle.transform().SetPosition(kRecycleZone);
    AddTrigger(recycle, kRecycleZoneSize);
    recycle.AddComponent<RecycleCannons>();

    auto& respawn = GameObject::Create("RespawnObject");
    respawn.transform().SetPosition(kRespawnZone);
    AddTrigger(respawn, kRespawnZoneSize);
    respawn.AddComponent<RespawnObject>();

    // Its creation, at the end of the scene build, pools every cannon.
    auto& enemies = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    enemies.spawnPoints = {&spawnBelow.transform(), &spawnAbove.transform()};
}
