// SPDX-License-Identifier: MIT
#include "game/pickups/Shoot.h"

#include "game/player/PlayerManager.h"

// Credits the pilot before its first wait; Deactivate has nothing to undo and lets a frame pass.
engine::Sequence Shoot::Activate() {
    if (auto* player = PlayerManager::Instance()) player->AddCrystal();
    co_await engine::NextFrame{};
}

engine::Sequence Shoot::Deactivate() { co_await engine::NextFrame{}; }
