// SPDX-License-Identifier: MIT
#include "game/presentation/CameraResolutionManager.h"

#include "engine/input/Input.h"

void CameraResolutionManager::Start() { Apply(); }

// A resized window or a switch to full screen gives the screen a new size.
void CameraResolutionManager::LateUpdate() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    if (screen.x != appliedFor_.x || screen.y != appliedFor_.y) Apply();
}

void CameraResolutionManager::Apply() {
    appliedFor_ = engine::Input::ScreenSize();
    if (cameraGame && appliedFor_.y > 0) cameraGame->orthographicSize = OrthographicSize(appliedFor_.y);
}
