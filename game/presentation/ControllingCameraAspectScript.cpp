// SPDX-License-Identifier: MIT
#include "game/presentation/ControllingCameraAspectScript.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// Fits the camera's drawing area to a fixed shape by working out a centred viewport. The start
// applies it, and a later frame does so again only if the screen size differs from the stored one.
engine::Rect ControllingCameraAspectScript::Viewport(float screenWidth, float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {0, 0, 1, 1};
    // Above 1 the screen is too wide: 1920 by 1080 gives about 3.16, so the view is 0.316 wide and
    // starts at 0.342.
    const float s = (screenWidth / screenHeight) / kTargetAspect;
    if (s < 1) return {0, (1 - s) / 2, 1, s};
    return {(1 - 1 / s) / 2, 0, 1 / s, 1};
}

void ControllingCameraAspectScript::Start() { Apply(); }

void ControllingCameraAspectScript::LateUpdate() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    if (screen.x != appliedFor_.x || screen.y != appliedFor_.y) Apply();
}

void ControllingCameraAspectScript::Apply() {
    appliedFor_ = engine::Input::ScreenSize();
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->viewport = Viewport(appliedFor_.x, appliedFor_.y);
}
