// SPDX-License-Identifier: MIT
#include "scenes/WeaponsScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/player/EletrifyingDrawable.h"
#include "game/player/ForceFieldDrawable.h"
#include "game/player/PlayerManager.h"
#include "game/player/ShotBeamDrawable.h"
#include "scenes/AudioClips.h"
#include "scenes/CannonScene.h"
#include "scenes/PilotScene.h"
#include "scenes/SceneBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// The beams leave the pilot at its shoulders and reach as far as the shot's ray.
constexpr float kShoulderX = 0.6f;
// How long one shot's beam emits: 60 a second for 0.35 s adds about 21 particles to the burst of
// 24. Each then lives 0.3 s, so the last of them fade after the emission has ended.
constexpr float kBeamSeconds = 0.35f;
// Drawing order: with the pilot's own effects; the beams go over everything in the shaft.
constexpr int kEffectOrder = kPilotEffectOrder;
constexpr int kBeamOrder = 13;

constexpr Color kBeamBlue{0.55f, 0.9f, 1.0f, 1};
constexpr Color kFlameMagenta{1.0f, 0.3f, 0.9f, 1};
constexpr Color kBlastOrange{1.0f, 0.6f, 0.2f, 1};

// Builds one side's beam on the pilot and returns its particle system, whose address
// AddPilotWeapons keeps in the manager. The sign in `side` mirrors everything: the left beam
// starts at x = -0.6 and flies along {-1, 0, 0}, the right one at 0.6 along {1, 0, 0}.
ParticleSystem& AddBeam(GameObject& pilot, bool left) {
    const float side = left ? -1.0f : 1.0f;
    auto& beam = AddEffect(left ? "LeftLaser" : "RightLaser", pilot,
                           {.position = {side * kShoulderX, 0.2f, 0},
                            .sortingOrder = kBeamOrder,
                            .rateOverTime = 60,
                            .loop = false,
                            .duration = kBeamSeconds,
                            .burst = 24,
                            .startLifetime = 0.3f,
                            .startSpeed = 30,
                            .direction = {side, 0, 0},
                            .spreadDeg = 2,
                            .startSize = 0.45f,
                            .endSize = 0.15f,
                            .startColor = kBeamBlue,
                            .endColor = {1, 1, 1, 0},
                            .glow = true});
    // The solid beam sits on the same object as its particles and repeats their direction, colour
    // and order; change one of the two and the beam and its sparks no longer match.
    auto& drawable = beam.gameObject().AddComponent<ShotBeamDrawable>();
    drawable.direction = {side, 0, 0};
    // The beam starts at the shoulder, not at the pilot's middle, so the 0.6 already covered comes
    // off. With the full range it would reach 0.6 past the shot's.
    drawable.length = PilotWeapons::kShotRange - kShoulderX;
    drawable.color = kBeamBlue;
    drawable.sortingOrder = kBeamOrder;
    return beam;
}

// Hangs a one-shot burst on the pilot at offset `x`. The sign of `x` picks only the object's name,
// and the 180 degree spread throws the sparks all round instead of along a beam.
void AddCannonExplosion(GameObject& pilot, float x) {
    auto& blast = AddEffect(x < 0 ? "ExplosionCannonLeft" : "ExplosionCannonRight", pilot,
                            {.position = {x, 0, 0},
                             .sortingOrder = kEffectOrder,
                             .rateOverTime = 30,
                             .loop = false,
                             .duration = 0.4f,
                             .burst = 40,
                             .startLifetime = 0.7f,
                             .startSpeed = 7,
                             .spreadDeg = 180,
                             .startSize = 0.9f,
                             .endSize = 0.2f,
                             .startColor = kBlastOrange,
                             .endColor = {0.4f, 0.35f, 0.3f, 0},
                             .glow = true});
    // Unlike the beams, the blasts are not stored in the manager. The two share this tag while
    // their names differ, so the tag covers both sides at once.
    blast.gameObject().SetTag("ExplosionCannon");
}

// Sets no loop, duration or burst, where the beams and blasts fix all three: this flame follows
// the defaults of the effect settings and changes with them.
ParticleSystem& AddHeadStartEffect(GameObject& pilot) {
    // A second, wilder flame under the jet pack while the head start lasts.
    return AddEffect("HeadStartEffect", pilot,
                     {.position = {0, -1.3f, 0},
                      .sortingOrder = kEffectOrder,
                      .rateOverTime = 90,
                      .startLifetime = 0.45f,
                      .startSpeed = 12,
                      .direction = {0, -1, 0},
                      .spreadDeg = 25,
                      .startSize = 1.1f,
                      .endSize = 0.2f,
                      .startColor = kFlameMagenta,
                      .endColor = {0.4f, 0.2f, 1.0f, 0},
                      .glow = true});
}

}  // namespace

// Finds its objects by name instead of through the scene argument, so "Player" and "PlayerManager"
// must exist before the call. Call it once for a pilot: another call would add a second set of
// effects and sounds and point the manager at the new ones.
void AddPilotWeapons(engine::Scene&) {
    GameObject* pilot = engine::SceneManager::Find("Player");
    GameObject* managerObject = engine::SceneManager::Find("PlayerManager");
    PlayerManager* manager = managerObject ? managerObject->GetComponent<PlayerManager>() : nullptr;
    // Checked before anything is added, so a missing pilot or manager leaves the scene as it was.
    // Past this line managerObject cannot be null either, which the sounds below rely on.
    if (!pilot || !manager) return;

    manager->weapons.leftLaser = &AddBeam(*pilot, true);
    manager->weapons.rightLaser = &AddBeam(*pilot, false);
    // Where a wave's cannons stand: a destroyed wave bursts there, at the height of the pilot
    // that hit it.
    AddCannonExplosion(*pilot, -kCannonEdgeX);
    AddCannonExplosion(*pilot, kCannonEdgeX);
    manager->launch.headStartEffect = &AddHeadStartEffect(*pilot);

    // The shield and the charge are optional: they come with the manager, and here they only gain
    // a drawable. If one is missing, its drawing is left out and the rest is still set up.
    if (manager->weapons.forceField) {
        auto& shield = manager->weapons.forceField->gameObject().AddComponent<ForceFieldDrawable>();
        // Read from the manager now, so the three textures have to be set before this call. Their
        // order, 20, 50, 100, is the order the drawable receives them in.
        shield.textures = {manager->weapons.forceField20, manager->weapons.forceField50,
                           manager->weapons.forceField100};
        shield.sortingOrder = kEffectOrder;
    }
    if (manager->weapons.eletrifyingEffect) {
        auto& sparks = manager->weapons.eletrifyingEffect->gameObject().AddComponent<EletrifyingDrawable>();
        sparks.sortingOrder = kEffectOrder;
    }

    // The shot's sound rings on until the shot cuts it, 1.5 s after the beams.
    GameObject& owner = *managerObject;
    // Sounds hang on the manager's object while the effects hang on the pilot. Those of the shot
    // and the cannons go to `weapons`, those of the head start to `launch`.
    manager->weapons.sfxShot = &AddSound("SfxShot", owner, clips::kLaserShot);
    manager->weapons.sfxVoice = &AddSound("SfxVoice", owner, clips::kRobotTryThis);
    manager->launch.sfxFastStart = &AddSound("SfxFastStart", owner, clips::kFastStart);
    manager->launch.sfxTurboStart = &AddSound("SfxTurboStart", owner, clips::kTurboStart);
    manager->launch.sfxExplosion = &AddSound("SfxHeadStartExplosion", owner, clips::kLaunchExplosion);
    manager->weapons.sfxCannonExplosion = &AddSound("SfxCannonExplosion", owner, clips::kCannonExplosion1);
}
