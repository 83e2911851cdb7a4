// SPDX-License-Identifier: MIT
#include "game/pickups/CollectPowerup.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ExtensionMethods.h"
#include "game/pickups/BasePowerup.h"
#include "game/pickups/EffectCollectCrystal.h"
#include "game/pickups/PowerupManager.h"

// Runs a pickup as one sequence: claim the crystal, play its effect, wait, hide it, then activate
// the powerup and deactivate it durationTime later. The flags set before the wait keep the crystal
// from being withdrawn meanwhile.
void CollectPowerup::OnTriggerEnter(engine::Collider& other) { StartSequence(Collect(other.gameObject().tag())); }

engine::Sequence CollectPowerup::Collect(std::string otherTag) {
    if (otherTag != "Player" || taken) co_return;
    taken = true;
    BasePowerup* powerup = gameObject().GetComponentInChildren<BasePowerup>();
    if (powerup) powerup->activationPending = true;
    // Lets the spawner hold its crystal slightly past its time: with an activeTime of 7 and a take
    // of 0.11, up to 7.22 seconds.
    if (IsSpawnersCrystal())
        if (auto* manager = PowerupManager::Instance()) manager->SetTakePending(true);

    if (auto* marker = gameObject().GetComponentInChildren<EffectCollectCrystal>())
        if (auto* effect = marker->gameObject().GetComponent<engine::ParticleSystem>()) effect->Play();
    co_await engine::WaitSeconds{kTakeSeconds};

    HidePowerup();
    // Looked up again because the earlier pointer may not have stayed valid across the wait.
    powerup = gameObject().GetComponentInChildren<BasePowerup>();
    if (auto* manager = PowerupManager::Instance()) manager->Collect(gameObject());
    if (!powerup) co_return;
    powerup->activationPending = false;
    StartSequence(powerup->Activate());
    co_await engine::WaitSeconds{powerup->durationTime};
    StartSequence(powerup->Deactivate());
}

bool CollectPowerup::IsSpawnersCrystal() const {
    return gameObject().CompareTag("CrystalBlue") || gameObject().CompareTag("CrystalRed");
}

void CollectPowerup::HidePowerup() {
    engine::GameObject& crystal = gameObject();
    if (IsSpawnersCrystal()) {
        // This ends the spawner's wait for the current crystal and shortens its next idle time.
        if (auto* manager = PowerupManager::Instance()) manager->SetIsCollected(true);
        crystal.ForEachComponentInChildren<engine::ParticleSystem>(true, [](auto& effect) { effect.Stop(false); });
    }
    ExtensionMethods::SetPositionZ(crystal.transform(), kHiddenDepth);
}
