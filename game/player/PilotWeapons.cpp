// SPDX-License-Identifier: MIT
#include "game/player/PilotWeapons.h"

#include "engine/Context.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/cannons/EnemyManager.h"
#include "game/core/GameTrace.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PilotEffects.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr engine::Color kHitFlash{1, 1, 1, 1};
constexpr float kHitFlashSeconds = 0.5f;

}  // namespace

void PilotWeapons::AddCrystal() {
    ++numberOfBlueCrystalsSection;
    // A charge holds one shot's worth: a crystal taken while it is full (between the shots of a
    // double or triple shot) adds nothing, so the charge and the bar never run past full.
    if (blueCrystals >= crystalsToShot) return;
    ++blueCrystals;
    GUIManager* gui = GUIManager::Instance();
    if (gui) gui->AddEnergy();
    if (!CanShoot()) return;
    Eletrifying();
    GameTrace::Emit("shot_ready", {{"shots", numberOfShots - totalOfShots}});
    if (!gui) return;
    gui->ShakeEnergyBar();
    if (gui->CurrentInputType() == InputType::TapRight) gui->EnableShotButtonRight();
    if (gui->CurrentInputType() == InputType::TapLeft) gui->EnableShotButtonLeft();
}

engine::Sequence PilotWeapons::Shoot() {
    if (!CanShoot()) co_return;

    shooting = true;
    // The shot runs on whoever fired it (the input or the interface); a pause that stops the
    // interface's sequences would otherwise leave the shot under way for the rest of the run,
    // and the charge with it. Abandoned, the shot hands the charge back untouched.
    struct Abandoned {
        engine::Ref<PlayerManager> self;
        bool done = false;
        ~Abandoned() {
            PlayerManager* me = self.get();
            if (done || !me) return;
            me->weapons.shooting = false;
            if (me->weapons.CanShoot()) me->weapons.Eletrifying();
        }
    } guard{pilot_.SelfRef<PlayerManager>()};
    StopEletrifying();
    pilot_.AnimateShooting();
    co_await engine::WaitSeconds{kShotDelay};

    guard.done = true;
    pilot_.StartSequence(CastSpell());
    shooting = false;
    ++totalOfShots;
    ++numberOfShotsReleased;
    if (blueCrystals == crystalsToShot && totalOfShots < numberOfShots) {
        Eletrifying();  // more shots of this charge: the bar stays full
        co_return;
    }
    ResetShoot();
    if (GUIManager* gui = GUIManager::Instance()) {
        if (gui->CurrentInputType() == InputType::TapRight) gui->DisableShotButtonRight();
        if (gui->CurrentInputType() == InputType::TapLeft) gui->DisableShotButtonLeft();
    }
}

engine::Sequence PilotWeapons::CastSpell() {
    pilot::Play(leftLaser);
    pilot::Play(rightLaser);
    pilot::PlaySfx(sfxShot);
    // Both beams show, but the cannons can only be hit at their right-hand part, where their
    // hit volume sits: one ray to the right decides the shot. Crystals and the shaft's volumes
    // are on the ignore-raycast layer; the pilot's own collider holds the origin and is skipped.
    engine::GameObject* player = pilot_.player;
    const engine::Vec3 right = player ? player->transform().rotation() * engine::Vec3{1, 0, 0} : engine::Vec3{1, 0, 0};
    const auto hit = pilot_.context().Get<engine::PhysicsWorld>().Raycast(pilot_.PlayerPosition(), right, kShotRange,
                                                                          engine::kDefaultRaycastLayers);
    const bool cannonHit = hit && hit->collider && hit->collider->gameObject().CompareTag("CannonShoot");
    GameTrace::Emit("shot", {{"hit", cannonHit}});

    if (cannonHit) {
        if (auto* camera = CameraManager::Instance()) {
            camera->shake = 2;
            camera->shakeAmount = 0.4f;
        }
        pilot::PlaySfx(sfxCannonExplosion);
        // Read before the level change sends the cannon away.
        const engine::Vec3 at = hit->collider->transform().position();
        if (auto* powerups = PowerupManager::Instance()) {
            pilot_.StartSequence(powerups->InstantiateStar(at));
            pilot_.StartSequence(powerups->InstantiateStar(at));
        }
        for (engine::GameObject* explosion : engine::SceneManager::FindGameObjectsWithTag("ExplosionCannon"))
            if (auto* effect = explosion->GetComponent<engine::ParticleSystem>()) effect->Play();
        ++numberOfCannonsHit;
        if (auto* enemies = EnemyManager::Instance()) {
            const int32_t level = enemies->CurrentLevel() + 1;
            GameTrace::Emit("wave_destroyed", {{"level", level}});
            enemies->SetCurrentLevel(level);
        }
        co_await engine::WaitSeconds{0.8};
        pilot::PlaySfx(sfxVoice);
    }
    co_await engine::WaitSeconds{1.5};
    pilot::StopSfx(sfxShot);
    co_await engine::NextFrame{};
}

void PilotWeapons::ResetShoot() {
    totalOfShots = 0;
    blueCrystals = 0;
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->ResetEnergy();
        gui->NormalizeEnergyBar();
        gui->DisableShotButtonLeft();
        gui->DisableShotButtonRight();
    }
}

void PilotWeapons::Eletrifying() {
    pilot::Play(eletrifyingEffect);
    if (auto* environment = EnvironmentManager::Instance()) environment->PlayEnergyBarEffect();
    pilot::PlaySfx(sfxEletrifyingCharge);
    pilot::PlaySfx(sfxEletrifyingPulse);
}

void PilotWeapons::StopEletrifying() {
    pilot::Stop(eletrifyingEffect);
    if (auto* environment = EnvironmentManager::Instance()) environment->StopEnergyBarEffect();
    pilot::StopSfx(sfxEletrifyingPulse);
}

void PilotWeapons::ActivateShield(const std::string& texture) {
    if (!forceField) return;
    // A shield broken by hits earlier in this scene left its object switched off.
    forceField->gameObject().SetActive(true);
    forceField->texture = texture;
    forceField->emission.enabled = true;
    forceField->Play();
    pilot::PlaySfx(sfxShieldGlow);
}

void PilotWeapons::DeactivateShield() {
    if (forceField) {
        forceField->emission.enabled = false;
        forceField->Stop();
    }
    pilot::StopSfx(sfxShieldGlow);
}

void PilotWeapons::Hit() {
    // Hits during the death find nothing left to take.
    if (pilot_.runEnd.dying) return;
    if (invincible) {
        ++hitsTaken;
        if (GameTrace::Enabled()) GameTrace::Emit("hit", {{"invincible", true}, {"hits", hitsTaken}});
        return;
    }
    --numberOfForceField;
    GameTrace::Emit("hit", {{"shields", numberOfForceField > 0 ? numberOfForceField : 0}});
    pilot::Play(forceFieldSphere);
    pilot::Stop(forceField);
    engine::GameObject* shield = forceField ? &forceField->gameObject() : nullptr;
    auto flash = [] {
        if (auto* camera = CameraManager::Instance()) camera->FlashScreen(kHitFlash, kHitFlashSeconds);
    };
    if (numberOfForceField == 2 || numberOfForceField == 1) {
        if (shield) shield->SetActive(false);
        flash();
        if (forceField) forceField->texture = numberOfForceField == 2 ? forceField50 : forceField20;
        if (shield) shield->SetActive(true);
        pilot::Play(forceField);
        pilot::PlaySfx(sfxShieldHit);
        pilot::PlaySfx(sfxShieldGlow);
    } else if (numberOfForceField == 0) {
        if (shield) shield->SetActive(false);
        flash();
        pilot::StopSfx(sfxShieldGlow);
        pilot::PlaySfx(sfxShieldHit);
    } else if (numberOfForceField < 0) {
        pilot_.StartSequence(pilot_.runEnd.Dying());
    }
}
