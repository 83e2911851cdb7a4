// SPDX-License-Identifier: MIT
#include "game/pickups/AddScore.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "game/player/PlayerManager.h"

// Turns the pilot's touch into one point, then disables the marker's own collider so that entering
// again cannot score twice. Light, particles and sound are each optional and skipped when absent.
void AddScore::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (auto* player = PlayerManager::Instance()) player->AddScore();
    if (auto* light = gameObject().GetComponentInChildren<engine::Light>()) light->intensity = 2;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (particle) particle->Play();
    if (particleScore) particleScore->Play();
    if (sfxPass) sfxPass->Play();
}
