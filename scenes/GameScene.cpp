// SPDX-License-Identifier: MIT
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIElement.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/MultilanguageManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/CameraResolutionManager.h"
#include "game/ui/GUIManager.h"
#include "scenes/AudioScene.h"
#include "scenes/CannonScene.h"
#include "scenes/EnvironmentScene.h"
#include "scenes/InterfaceScene.h"
#include "scenes/PilotScene.h"
#include "scenes/PresentationScene.h"
#include "scenes/SceneStyle.h"
#include "scenes/Scenes.h"
#include "scenes/StoreScene.h"
#include "scenes/UiBuilders.h"
#include "scenes/WeaponsScene.h"

namespace {

// At 64 pixels a unit the world is 16.875 x 30 units on the 1080 x 1920 screen (x in
// [-8.4375, 8.4375], y in [-15, 15]): the cannons sit at its sides and the pilot flies in the
// middle. CameraResolutionManager sizes the camera for the screen before the first frame; the
// scene is built with the size of its own screen.
constexpr float kCameraOrthographicSize = CameraResolutionManager::OrthographicSize(style::kScreenHeight);

constexpr engine::Vec3 kCameraPosition{0, 0, -10};

struct Cameras {
    engine::Camera& game;
    engine::Camera& ui;
};

engine::Camera& AddCamera(const char* name) {
    auto& obj = engine::GameObject::Create(name);
    obj.transform().SetPosition(kCameraPosition);
    auto& camera = obj.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraOrthographicSize;
    camera.backgroundColor = style::kBackground;
    AddCameraFitting(camera);
    return camera;
}

// The game camera draws the world and shakes. The interface camera stands still where the
// game camera rests, fitted the same way: the cannons are placed at the screen's edges through
// it, so a wave that comes in while the screen shakes still stands at the edges.
Cameras AddCameras() {
    engine::Camera& game = AddCamera("Main Camera");
    game.gameObject().SetTag("MainCamera");
    return {game, AddCamera("UI Camera")};
}

// The flash covers the whole screen, whatever its shape.
void AddCameraManager(engine::GameObject& managers, const Cameras& cameras) {
    auto& flash = engine::GameObject::Create("Flash", ui::Canvas("FlashCanvas")).AddComponent<engine::Image>();
    flash.rect = {0, 0, style::kScreenWidth, style::kScreenHeight};
    flash.anchors = engine::Anchors::Stretch();
    flash.color = {1, 1, 1, 0};
    flash.SetEnabled(false);
    auto& manager = engine::GameObject::Create("CameraManager", managers).AddComponent<CameraManager>();
    manager.mainCamera = &cameras.game.transform();
    manager.uiCamera = &cameras.ui;
    manager.flashImage = &flash;
}

// The texts first, so that the images' manager has the last word on the "new best" label.
void AddLanguageManagers(engine::GameObject& managers, std::optional<engine::SystemLanguage> language) {
    std::function<engine::SystemLanguage()> read = DeviceLanguage;
    if (language) read = [chosen = *language] { return chosen; };
    auto& texts = engine::GameObject::Create("MultilanguageManager", managers).AddComponent<MultilanguageManager>();
    texts.readDeviceLanguage = read;
    texts.arialFont = style::kChineseFont;
    texts.boldFont = style::kBoldFont;
    texts.arialBoldFont = "cjk-bold";
    engine::GameObject::Create("LanguageManager", managers).AddComponent<LanguageManager>().readDeviceLanguage = read;
}

GUIManager& AddManagers(const Cameras& cameras, const SceneSettings& settings) {
    auto& managers = engine::GameObject::Create("Managers");
    engine::GameObject::Create("GameManager", managers).AddComponent<GameManager>();
    engine::GameObject::Create("LevelManager", managers).AddComponent<LevelManager>();
    AddAudioManager(managers);
    auto& gui = engine::GameObject::Create("GUIManager", managers).AddComponent<GUIManager>();
    AddCameraManager(managers, cameras);
    AddLights(managers);
    AddLanguageManagers(managers, settings.language);
    return gui;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const SceneSettings& settings) {
    RegisterCannonTemplates();
    GUIManager& gui = AddManagers(AddCameras(), settings);
    AddStore(scene);
    AddPilot(scene);
    AddPilotWeapons(scene);
    AddCannons(scene);
    AddEnvironment(scene);
    AddInterface(gui, settings.platform);
    AddFrameRate(settings.showFps);
    if (settings.autostart) AddAutoStart();
    if (settings.invincible) PlayerManager::Instance()->weapons.invincible = true;
}
