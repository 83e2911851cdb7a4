// SPDX-License-Identifier: MIT
#pragma once
// The camera fitting, the scene lights and their manager, and the frame-rate display.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

void AddCameraFitting(engine::Camera& camera);
void AddLights(engine::GameObject& managers);
// Shown only when asked for (--fps).
void AddFrameRate(bool shown);
