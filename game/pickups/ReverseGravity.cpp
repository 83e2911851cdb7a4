// SPDX-License-Identifier: MIT
#include "game/pickups/ReverseGravity.h"

#include "engine/Context.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/GUIManager.h"

namespace {
// Runs the effect as two sequences over one gravity toggle, so a finished Activate needs a
// Deactivate to turn gravity back. The continue flag kept by PlayerManager tells Deactivate that
// this has already happened.
constexpr engine::Color kMagenta{1, 0, 1, 1};
}

engine::Sequence ReverseGravity::Activate() {
    // Looked up at every step: the managers may be gone between two waits.
    if (auto* player = PlayerManager::Instance()) player->BePoisoned();
    if (auto* camera = CameraManager::Instance()) camera->FlashScreen(kMagenta, 0.2f);
    if (auto* player = PlayerManager::Instance()) player->BlockPlayer();
    if (auto* gui = GUIManager::Instance()) gui->ShowInvertedGravityLabel();
    co_await engine::WaitSeconds{0.5};

    context().time.timeScale = 0.4f;
    co_await engine::WaitSeconds{0.5};

    if (auto* player = PlayerManager::Instance()) player->ReleasePlayer();
    if (auto* gui = GUIManager::Instance()) gui->HideInvertedGravityLabel();
    if (auto* player = PlayerManager::Instance()) player->ToggleGravity();
}

engine::Sequence ReverseGravity::Deactivate() {
    auto* player = PlayerManager::Instance();
    if (!player) co_return;
    // Toggling now would flip gravity again. The flag is used up here, so the next Deactivate runs
    // in full.
    if (player->ContinueUsed()) {
        // A resume after a continue has put gravity back already.
        player->SetContinueUsed(false);
        co_return;
    }
    player->BeHealthy();
    co_await engine::WaitSeconds{0.5};
    if (auto* p = PlayerManager::Instance()) {
        p->ToggleGravity();
        // Clears a flag raised during the wait, which would make the next Deactivate return early.
        p->SetContinueUsed(false);
    }
}
