#include "scenes/PresentationScene.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UIElement.h"
#include "game/presentation/ControllingCameraAspectScript.h"
#include "game/presentation/FPSScript.h"
#include "game/presentation/LightManager.h"
#include "scenes/SceneStyle.h"

// The scene is laid out at 60 pixels a unit (an orthographic size of 16 on the 1920-pixel
// screen, cannons at x = +-9), so the 64-pixel rule of CameraResolutionManager would push the
// cannons off the sides; the camera keeps the scene's size and only the viewport is fitted.
void AddCameraFitting(engine::Camera& camera) { camera.gameObject().AddComponent<ControllingCameraAspectScript>(); }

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
