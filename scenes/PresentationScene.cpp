// SPDX-License-Identifier: MIT
#include "scenes/PresentationScene.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UIElement.h"
#include "game/presentation/CameraResolutionManager.h"
#include "game/presentation/ControllingCameraAspectScript.h"
#include "game/presentation/FPSScript.h"
#include "game/presentation/LightManager.h"
#include "scenes/SceneStyle.h"

// The viewport keeps 9:16 and the camera's half height is the screen's height over 128 units,
// whatever the screen: 64 pixels a unit at 1080 x 1920, more of the shaft at fewer pixels a
// unit in the band of a taller screen.
void AddCameraFitting(engine::Camera& camera) {
    camera.gameObject().AddComponent<ControllingCameraAspectScript>();
    camera.gameObject().AddComponent<CameraResolutionManager>().cameraGame = &camera;
}

// A white key light and a pale fill: the world as drawn. The score tints them cool, then warm,
// then hot.
void AddLights(engine::GameObject& managers) {
    auto& lights = engine::GameObject::Create("Lights");
    auto& key = engine::GameObject::Create("KeyLight", lights).AddComponent<engine::Light>();
    key.type = engine::Light::Type::Directional;
    auto& fill = engine::GameObject::Create("FillLight", lights).AddComponent<engine::Light>();
    fill.type = engine::Light::Type::Directional;
    fill.color = {0.92f, 0.95f, 1.0f, 1};
    auto& manager = engine::GameObject::Create("LightManager", managers).AddComponent<LightManager>();
    manager.lights = {&key, &fill};
    manager.colors = {0xA8D8FFFF, 0xFFC890FF, 0xFF8CD2FF};
}

void AddFrameRate(bool shown) {
    auto& obj = engine::GameObject::Create("FrameRate");
    auto& text = obj.AddComponent<engine::Text>();
    text.rect = {16, 16, 200, 60};
    text.fontSize = 40;
    text.color = style::kText;
    text.alignment = engine::TextAlign::Left;
    obj.AddComponent<FPSScript>().fpsText = &text;
    obj.SetActive(shown);
}
