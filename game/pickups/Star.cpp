// SPDX-License-Identifier: MIT
#include "game/pickups/Star.h"

#include "game/core/GameTrace.h"
#include "game/player/PlayerManager.h"

// Adds to the pilot's count first, so the trace carries the new total; Deactivate undoes nothing
// and only waits a frame.
engine::Sequence Star::Activate() {
    if (auto* player = PlayerManager::Instance()) {
        player->AddYellowCrystals();
        if (GameTrace::Enabled()) GameTrace::Emit("yellow_crystals", {{"count", player->YellowCrystals()}});
    }
    co_await engine::NextFrame{};
}

engine::Sequence Star::Deactivate() { co_await engine::NextFrame{}; }
