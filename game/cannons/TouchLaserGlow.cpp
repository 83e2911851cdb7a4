// SPDX-License-Identifier: MIT
#include "game/cannons/TouchLaserGlow.h"

#include "engine/GameObject.h"
#include "game/cannons/EnemyType.h"
#include "game/player/PlayerManager.h"

void TouchLaserGlow::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    player->SetKilledBy(EnemyType::LaserGlow);
    player->DisableColliders();
    player->SaveAnalyticsCannonsLogs("Red");
    // Owned by the glow: it would end if the glow's object were switched off.
    StartSequence(player->Dying());
}
