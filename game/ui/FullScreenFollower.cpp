// SPDX-License-Identifier: MIT
#include "game/ui/FullScreenFollower.h"

#include "engine/Context.h"
#include "engine/platform/FullScreen.h"

// Copies the window's state into the switch every update; with either one missing, nothing
// changes.
void FullScreenFollower::Update() {
    const engine::FullScreen* screen = context().Find<engine::FullScreen>();
    if (toggle && screen) toggle->SetIsOn(screen->IsFullscreen());
}
