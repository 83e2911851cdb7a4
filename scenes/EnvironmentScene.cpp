// SPDX-License-Identifier: MIT
#include "scenes/EnvironmentScene.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pickups/AddScore.h"
#include "game/pickups/CollectPowerup.h"
#include "game/pickups/CrystalDrawable.h"
#include "game/pickups/EffectCollectCrystal.h"
#include "game/pickups/PowerupManager.h"
#include "game/pickups/ReverseGravity.h"
#include "game/pickups/Shoot.h"
#include "game/pickups/SpinCrystal.h"
#include "game/pickups/Star.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/ScoreMarkerDrawable.h"
#include "game/presentation/ShaftWallDrawable.h"
#include "scenes/AudioClips.h"
#include "scenes/PilotScene.h"
#include "scenes/SceneBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// --- Layout -------------------------------------------------------------------------------
// The screen shows x in [-8.4375, 8.4375] and y in [-15, 15] (a phone's taller screen shows up
// to 10.28 and 18.28). Whatever the pilot must meet sits in its
// plane (kPilotDepth); the scenery lies behind it, each layer deeper than the last and all of
// them beyond the depth taken crystals are pushed to (5), so nothing there meets a crystal.
constexpr float kFrontDepth = 10;
constexpr float kMiddleDepth = 15;
constexpr float kBackDepth = 20;
constexpr float kBackgroundDepth = 30;

// The cannons' scene holds the recycling zone below the screen; its top edge is at y = -28,
// and the lifts (60, 190, 280, 100, six images) all land a piece above the screen again.

// Front pieces repeat every 190 units: two pieces of 95 end to end. Each is lifted once its
// top (where its collider sits) has passed the recycling line, so it is off the screen.
constexpr float kFrontPieceHeight = 95;
// Middle pieces repeat every 280 units: two pieces of 140.
constexpr float kMiddlePieceHeight = 140;
// One back piece, lifted 100 units each time: it is 140 tall and carries its collider 20
// units above its middle, so it still covers the screen when it is lifted (spanning -118 to
// 22) and again just after (-18 to 122). Its blocks repeat every 5 units and are square, so
// neither the lift nor the random quarter turns of its meshes show.
constexpr float kBackPieceHeight = 140;
constexpr float kBackColliderAboveMiddle = 20;
// Six images stacked edge to edge, each one screen high; the first fills the screen. They are
// wide enough for a phone's wider view, and their stars fill the width of the 9:16 screen.
constexpr engine::Vec2 kBackgroundSize{21, 30};
constexpr float kStarsHalfWidth = 8.4375f;

// Score markers. The column repeats every 60 units (the marker lift), with two markers 30
// apart, so one passes the pilot every 30 / 8 = 3.75 s and a new wave comes every third
// point, every 11.25 s. At the start of play the markers are at 18 and -12 (above the screen,
// and below the pilot standing on the platform, -10 to -7.75). The slowest level-1 wave, a
// static double cannon, first fires 7.05 s after it spawns (slide in 2 s, move 1.5 s, engage
// 1.5 + 2 x 1 s, shot start 0.05 s). For a pilot holding any height on the screen the third
// point comes 7.7 s (at the top) to 9.2 s (at the launch height, 3) after play starts, so the
// level-1 wave has fired at least once before the next one comes.
constexpr float kMarkerSpacing = 30;
constexpr std::array<float, 2> kMarkerHeights{18, -12};
constexpr float kMarkerWidth = 16.875f;

// The top boundary (the cannons' scene) resets its count whenever any collider leaves it, so
// the score markers, which sweep through the whole screen, must never touch it: the markers'
// gates lie in the deeper half of the pilot's capsule (radius 0.7, centred on kPilotDepth)
// and the top boundary is kept to the nearer half, so both meet the pilot, never each other.
constexpr float kHalfPlaneOffset = 0.3f;
constexpr float kHalfPlaneThickness = 0.4f;

// Crystals: the trigger radius the pilot must reach, and the blue-red mix of the spawner's
// list. Entry 0 (offered while poisoned) must be blue and entry 4 (offered while a shot is
// ready) red; a random draw gives red one time in five.
constexpr float kCrystalRadius = 0.8f;
constexpr std::array<bool, 5> kCrystalIsRed{false, false, false, false, true};

// Drawing order, back to front; the pilot's scene draws the platform at 5 and the pilot at 10.
constexpr int kBackgroundOrder = -100;
constexpr int kBackOrder = -60;
constexpr int kMiddleOrder = -40;
constexpr int kFrontOrder = -20;
constexpr int kMarkerOrder = -5;
constexpr int kCrystalOrder = 8;
constexpr int kEffectOrder = 12;

// The layers read as near and far: the back blocks lie in the shaft's haze, close to the
// background's blue, their edges barely lit; the middle panels stand out more, with a clear
// light on their upper edges; the near walls carry the brightest rim (ShaftWallDrawable).
constexpr Color kBackBlock{0.065f, 0.08f, 0.15f, 1};
constexpr float kBackEdgeLight = 0.12f;
constexpr float kMiddleEdgeLight = 0.3f;

constexpr Color kBlueCrystal{0.30f, 0.70f, 1.00f, 1};
constexpr Color kRedCrystal{1.00f, 0.25f, 0.35f, 1};
constexpr Color kYellowCrystal{1.00f, 0.84f, 0.20f, 1};

// Decoration only: its own small generator, so building the scene draws nothing from the
// game's random numbers.
struct Scatter {
    std::uint32_t state;
    float Next(float a, float b) {
        state = state * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// One mesh of a structure piece, turned by `turnDeg` about the view axis.
engine::MeshRenderer& AddStructureMesh(GameObject& piece, const std::string& name, Vec3 localPosition, Vec3 size,
                                       Color color, int order, float turnDeg = 0) {
    auto& obj = AddChild(name, piece, localPosition);
    if (turnDeg != 0) obj.transform().SetLocalRotation(engine::Quat::Euler(0, 0, turnDeg));
    return AddMesh(obj, {.size = size, .color = color, .sortingOrder = order});
}

// A one-shot burst all round, fading out in its own colour.
EffectSettings Burst(Color color, int count, float speed) {
    return {.sortingOrder = kEffectOrder,
            .rateOverTime = 0,
            .loop = false,
            .duration = 0.3f,
            .burst = count,
            .startLifetime = 0.45f,
            .startSpeed = speed,
            .spreadDeg = 180,
            .startSize = 0.35f,
            .endSize = 0.05f,
            .startColor = color,
            .endColor = WithAlpha(color, 0),
            .glow = true};
}

// Piece `index` of a structure layer, stacked on the ones before it. The recycling zone lifts
// it once the small volume `liftMarkY` above its middle has passed the recycling line. Like
// every volume of the shaft it is a trigger on the ignore-raycast layer (AddTrigger): lasers
// and the pilot's shot pass through markers, crystals and scenery.
GameObject& AddStructurePiece(GameObject& parent, const std::string& tag, int index, float height, float depth,
                              float liftMarkY) {
    auto& piece = GameObject::Create(tag + std::to_string(index + 1), parent);
    piece.SetTag(tag);
    piece.transform().SetPosition({0, height * static_cast<float>(index), depth});
    AddTrigger(piece, {1, 0.5f, 1}, {0, liftMarkY, 0});
    return piece;
}

// --- Scenery --------------------------------------------------------------------------------

GameObject& AddBackgroundImage(GameObject& parent, int index) {
    auto& image = GameObject::Create("BackgroundImage" + std::to_string(index + 1), parent);
    image.SetTag("Background");
    image.transform().SetPosition({0, kBackgroundSize.y * static_cast<float>(index), kBackgroundDepth});
    auto& sprite = image.AddComponent<engine::SpriteRenderer>();
    sprite.SetSize(kBackgroundSize);
    // Deep blue fading to violet and back over the six images, so the slow drift shows.
    const float t = static_cast<float>(index % 3) / 2.0f;
    sprite.color = Color::Lerp({0.03f, 0.04f, 0.11f, 1}, {0.09f, 0.04f, 0.14f, 1}, index < 3 ? t : 1 - t);
    sprite.sortingOrder = kBackgroundOrder;
    // Lifted once its top edge has passed the recycling line.
    AddTrigger(image, {1, 0.5f, 1}, {0, kBackgroundSize.y / 2, 0});

    Scatter scatter{0x51u + static_cast<std::uint32_t>(index) * 7919u};
    for (int i = 0; i < 14; ++i) {
        auto& star = GameObject::Create("Star", image);
        star.transform().SetLocalPosition(
            {scatter.Next(-kStarsHalfWidth, kStarsHalfWidth), scatter.Next(-14.5f, 14.5f), 0});
        auto& dot = star.AddComponent<engine::SpriteRenderer>();
        const float s = scatter.Next(0.056f, 0.15f);
        dot.SetSize({s, s});
        dot.color = {0.75f, 0.8f, 1.0f, scatter.Next(0.3f, 0.8f)};
        dot.sortingOrder = kBackgroundOrder + 1;
    }
    return image;
}

GameObject& AddFrontPiece(GameObject& parent, int index) {
    auto& piece =
        AddStructurePiece(parent, "FrontStructure", index, kFrontPieceHeight, kFrontDepth, kFrontPieceHeight / 2);
    const Color rail{0.22f, 0.25f, 0.32f, 1};
    const Color brace{0.16f, 0.18f, 0.24f, 1};
    for (float side : {-1.0f, 1.0f}) {
        auto& wall = AddChild(side < 0 ? "LeftWall" : "RightWall", piece, {0, 0, 0}).AddComponent<ShaftWallDrawable>();
        wall.side = side;
        wall.height = kFrontPieceHeight;
        wall.sortingOrder = kFrontOrder - 1;
        AddStructureMesh(piece, "Rail", {side * 8.15f, 0, 0}, {0.56f, kFrontPieceHeight, 1}, rail, kFrontOrder);
        AddStructureMesh(piece, "InnerRail", {side * 6.94f, 0, 0}, {0.28f, kFrontPieceHeight, 1}, brace, kFrontOrder);
        // Ten bays per piece, so the braces meet across the joint between two pieces.
        for (int bay = 0; bay < 10; ++bay) {
            const float y = -kFrontPieceHeight / 2 + 9.5f * (static_cast<float>(bay) + 0.5f);
            AddStructureMesh(piece, "Rib", {side * 7.55f, y - 4.75f, 0}, {1.5f, 0.28f, 1}, rail, kFrontOrder);
            AddStructureMesh(piece, "Brace", {side * 7.55f, y, 0}, {0.19f, 9.6f, 1}, brace, kFrontOrder, side * 8);
        }
    }
    return piece;
}

GameObject& AddMiddlePiece(GameObject& parent, int index) {
    auto& piece =
        AddStructurePiece(parent, "MiddleStructure", index, kMiddlePieceHeight, kMiddleDepth, kMiddlePieceHeight / 2);
    // Panels of two proportions; the recycling turns each by a random quarter, so every pass
    // of the piece is laid out differently.
    Scatter scatter{0xA11u + static_cast<std::uint32_t>(index) * 104729u};
    for (int row = 0; row < 20; ++row) {
        const float y = -kMiddlePieceHeight / 2 + 7 * (static_cast<float>(row) + 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            const float shade = scatter.Next(0.10f, 0.16f);
            auto& panel = AddStructureMesh(piece, "Panel", {side * scatter.Next(4.9f, 6.2f), y, 0}, {2.45f, 1.1f, 1.1f},
                                           {shade, shade * 1.1f, shade * 1.5f, 1}, kMiddleOrder);
            panel.edgeLight = kMiddleEdgeLight;
            panel.edgeWidth = 0.14f;
        }
    }
    return piece;
}

GameObject& AddBackPiece(GameObject& parent) {
    auto& piece = AddStructurePiece(parent, "BackStructure", 0, kBackPieceHeight, kBackDepth, kBackColliderAboveMiddle);
    for (int row = 0; row < static_cast<int>(kBackPieceHeight / 5); ++row) {
        const float y = -kBackPieceHeight / 2 + 5 * (static_cast<float>(row) + 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            auto& block =
                AddStructureMesh(piece, "Block", {side * 3.55f, y, 0}, {1.7f, 1.7f, 1.7f}, kBackBlock, kBackOrder);
            block.edgeLight = kBackEdgeLight;
        }
    }
    return piece;
}

GameObject& AddScoreMarker(GameObject& column, int index, float height) {
    auto& marker = GameObject::Create("ScoreMarker" + std::to_string(index + 1), column);
    marker.SetTag("ScoreTag");
    marker.transform().SetLocalPosition({0, height, 0});
    // First collider: the gate the pilot flies through, which the marker switches off once
    // passed. Second: what the recycling zone sees, so a spent marker is still lifted and
    // re-armed. It reaches lower, so it always arrives first and the marker is lifted only
    // once, and lies 3 units deeper than the pilot's plane, out of the pilot's reach.
    AddTrigger(marker, {kMarkerWidth, 0.6f, kHalfPlaneThickness}, {0, 0, kHalfPlaneOffset});
    AddTrigger(marker, {kMarkerWidth, 0.4f, kHalfPlaneThickness}, {0, -0.5f, 3});
    auto& drawable = marker.AddComponent<ScoreMarkerDrawable>();
    drawable.width = kMarkerWidth;
    drawable.sortingOrder = kMarkerOrder;

    auto& light = GameObject::Create("MarkerLight", marker).AddComponent<engine::Light>();
    light.intensity = 0;
    light.color = {0.55f, 1.0f, 0.6f, 1};

    auto& score = marker.AddComponent<AddScore>();
    score.particle = &AddEffect("Particle", marker, Burst({0.6f, 1.0f, 0.9f, 1}, 24, 6));
    EffectSettings rising = Burst({0.55f, 1.0f, 0.6f, 1}, 10, 3);
    rising.direction = {0, 1, 0};
    rising.spreadDeg = 25;
    rising.startLifetime = 0.8f;
    score.particleScore = &AddEffect("ParticleScore", marker, rising);
    score.sfxPass = &AddSound("SfxMarkerPass", marker, clips::kMarkerPass);
    return marker;
}

// --- The cannons' volumes -------------------------------------------------------------------

// The glow is switched on when the platform has broken away; the top boundary gives the
// markers room (see kHalfPlaneOffset).
void FitHazards(EnvironmentManager& environment) {
    if (GameObject* glow = engine::SceneManager::Find("LaserGlow")) {
        environment.laserGlow = glow;
        glow->SetActive(false);
    }
    if (GameObject* top = engine::SceneManager::Find("TopBoundary")) {
        environment.topBoundary = top;
        if (auto* box = top->GetComponent<engine::BoxCollider>()) {
            box->size.z = kHalfPlaneThickness;
            box->center.z = -kHalfPlaneOffset;
        }
    }
}

void FitLaunchPlatform(GameObject& platform, EnvironmentManager& environment) {
    environment.basePlatform = &platform;
    auto& animator = platform.AddComponent<engine::Animator>();
    animator.AddState("Idle");
    animator.AddState("Breaking");
    animator.AddTransition("Idle", "Breaking", "Breaking");
    environment.animator = &animator;

    std::array<ParticleSystem*, 4> smoke{};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.8f + 1.2f * static_cast<float>(i);
        smoke[i] = &AddEffect("Smoke" + std::to_string(i + 1), platform,
                              {.position = {x, -0.6f, 0},
                               .sortingOrder = kEffectOrder,
                               .rateOverTime = 14,
                               .startLifetime = 1.4f,
                               .startSpeed = 1.2f,
                               .direction = {0, -1, 0},
                               .spreadDeg = 50,
                               .startSize = 0.6f,
                               .endSize = 1.8f,
                               .startColor = {0.55f, 0.55f, 0.6f, 0.6f},
                               .endColor = {0.4f, 0.4f, 0.45f, 0},
                               .acceleration = {0, 0.6f, 0}});
    }
    environment.smokeEffect1 = smoke[0];
    environment.smokeEffect2 = smoke[1];
    environment.smokeEffect3 = smoke[2];
    environment.smokeEffect4 = smoke[3];
    environment.sfxRumble = &AddSound("SfxRumble", platform, clips::kRumble);
    environment.sfxExplosion = &AddSound("SfxExplosion", platform, clips::kLaunchExplosion);
}

// --- Crystals ---------------------------------------------------------------------------------

// What every crystal has: a trigger volume the pilot takes it through, the collector, the
// spin, its picture and the burst it shows when taken (and when it appears).
void BuildCrystal(GameObject& crystal, Color color) {
    auto& volume = crystal.AddComponent<engine::SphereCollider>(kCrystalRadius);
    volume.isTrigger = true;
    volume.layer = engine::kIgnoreRaycastLayer;
    crystal.AddComponent<CollectPowerup>();
    crystal.AddComponent<SpinCrystal>();
    auto& drawable = crystal.AddComponent<CrystalDrawable>();
    drawable.color = color;
    drawable.hiddenDepth = CollectPowerup::kHiddenDepth;
    drawable.sortingOrder = kCrystalOrder;
    auto& burst = AddEffect("CollectEffect", crystal, Burst(WithAlpha(color, 1), 18, 5));
    burst.gameObject().AddComponent<EffectCollectCrystal>();
}

void RegisterYellowCrystal() {
    engine::Resources::Register(PowerupManager::kYellowCrystalPath, [](GameObject& root) {
        root.SetTag("CrystalYellow");
        BuildCrystal(root, kYellowCrystal);
        root.AddComponent<Star>();
        root.GetComponent<CrystalDrawable>()->size = {0.8f, 1.2f};
    });
}

void AddCrystals(PowerupManager& spawner) {
    auto& holder = GameObject::Create("Powerups");
    for (size_t i = 0; i < kCrystalIsRed.size(); ++i) {
        const bool red = kCrystalIsRed[i];
        auto& crystal = GameObject::Create((red ? "CrystalRed" : "CrystalBlue") + std::to_string(i), holder);
        crystal.SetTag(red ? "CrystalRed" : "CrystalBlue");
        // Out of play until the spawner places it.
        crystal.transform().SetPosition({0, 0, CollectPowerup::kHiddenDepth});
        BuildCrystal(crystal, red ? kRedCrystal : kBlueCrystal);
        if (red)
            crystal.AddComponent<ReverseGravity>();
        else
            crystal.AddComponent<Shoot>();
        spawner.powerups.push_back(&crystal);
    }
}

void AddSpawner(GameObject& managers, GameObject* pilot) {
    auto& obj = GameObject::Create("PowerupManager", managers);
    auto& spawner = obj.AddComponent<PowerupManager>();
    spawner.player = pilot;
    spawner.sfxCrystalShow = &AddSound("SfxCrystalShow", obj, clips::kCrystalAppears);
    spawner.sfxCrystalBlueGet = &AddSound("SfxCrystalBlueGet", obj, clips::kCrystalTaken);
    spawner.sfxCrystalRedGet = &AddSound("SfxCrystalRedGet", obj, clips::kReversedGravity);
    spawner.sfxCrystalYellowGet = &AddSound("SfxCrystalYellowGet", obj, clips::kCrystalGlow);
    AddCrystals(spawner);
}

}  // namespace

void AddEnvironment(engine::Scene&) {
    RegisterYellowCrystal();

    GameObject* managers = engine::SceneManager::Find("Managers");
    auto& envObject =
        managers ? GameObject::Create("EnvironmentManager", *managers) : GameObject::Create("EnvironmentManager");
    auto& environment = envObject.AddComponent<EnvironmentManager>();

    auto& scenery = GameObject::Create("Scenery");
    std::array<GameObject*, 6> images{};
    for (int i = 0; i < 6; ++i) images[i] = &AddBackgroundImage(scenery, i);
    environment.backgroundImage1 = images[0];
    environment.backgroundImage2 = images[1];
    environment.backgroundImage3 = images[2];
    environment.backgroundImage4 = images[3];
    environment.backgroundImage5 = images[4];
    environment.backgroundImage6 = images[5];
    environment.backStructure1 = &AddBackPiece(scenery);
    environment.middleStructure1 = &AddMiddlePiece(scenery, 0);
    environment.middleStructure2 = &AddMiddlePiece(scenery, 1);
    environment.frontStructure1 = &AddFrontPiece(scenery, 0);
    environment.frontStructure2 = &AddFrontPiece(scenery, 1);

    auto& column = GameObject::Create("Score");
    column.transform().SetPosition({0, 0, kPilotDepth});
    for (size_t i = 0; i < kMarkerHeights.size(); ++i) AddScoreMarker(column, static_cast<int>(i), kMarkerHeights[i]);
    static_assert(kMarkerHeights[0] - kMarkerHeights[1] == kMarkerSpacing);
    environment.score = &column;

    FitHazards(environment);

    // Near the top of the screen, 72 pixels down.
    environment.energyBarEffect = &AddEffect("EnergyBarEffect", envObject,
                                             {.position = {0, 13.875f, kPilotDepth},
                                              .sortingOrder = kEffectOrder,
                                              .rateOverTime = 40,
                                              .startLifetime = 0.35f,
                                              .startSpeed = 2.5f,
                                              .spreadDeg = 180,
                                              .startSize = 0.25f,
                                              .startColor = {0.5f, 0.85f, 1.0f, 1},
                                              .glow = true});

    if (GameObject* platform = engine::SceneManager::Find("LaunchPlatform")) FitLaunchPlatform(*platform, environment);

    AddSpawner(managers ? *managers : envObject, engine::SceneManager::Find("Player"));
}
