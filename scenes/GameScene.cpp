#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/MultilanguageManager.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraManager.h"
#include "engine/ui/UIElement.h"
#include "game/ui/GUIManager.h"
#include "scenes/SceneStyle.h"
#include "scenes/AudioScene.h"
#include "scenes/CannonScene.h"
#include "scenes/EnvironmentScene.h"
#include "scenes/InterfaceScene.h"
#include "scenes/PilotScene.h"
#include "scenes/PresentationScene.h"
#include "scenes/Scenes.h"
#include "scenes/StoreScene.h"
#include "scenes/WeaponsScene.h"

namespace {

// The world is 18 x 32 units on the 9:16 portrait screen: the cannons sit at x = +-9 and the
// pilot flies in the middle.
constexpr float kCameraOrthographicSize = 16;

engine::Camera& AddCamera() {
    auto& obj = engine::GameObject::Create("Main Camera");
    obj.SetTag("MainCamera");
    obj.transform().SetPosition({0, 0, -10});
    auto& camera = obj.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraOrthographicSize;
    camera.backgroundColor = style::kBackground;
    return camera;
}

// The one camera both shows the world and places the interface; the flash covers the screen.
void AddCameraManager(engine::GameObject& managers, engine::Camera& camera) {
    auto& flash = engine::GameObject::Create("Flash").AddComponent<engine::Image>();
    flash.rect = {0, 0, style::kScreenWidth, style::kScreenHeight};
    flash.color = {1, 1, 1, 0};
    flash.SetEnabled(false);
    auto& manager = engine::GameObject::Create("CameraManager", managers).AddComponent<CameraManager>();
    manager.mainCamera = &camera.transform();
    manager.uiCamera = &camera;
    manager.flashImage = &flash;
}

// The texts first, so that the images' manager has the last word on the "new best" label.
void AddLanguageManagers(engine::GameObject& managers, std::optional<engine::SystemLanguage> language) {
    std::function<engine::SystemLanguage()> read = engine::DesktopLanguage;
    if (language) read = [chosen = *language] { return chosen; };
    auto& texts = engine::GameObject::Create("MultilanguageManager", managers).AddComponent<MultilanguageManager>();
    texts.readDeviceLanguage = read;
    texts.arialFont = "cjk";
    engine::GameObject::Create("LanguageManager", managers).AddComponent<LanguageManager>().readDeviceLanguage = read;
}

GUIManager& AddManagers(engine::Camera& camera, const SceneSettings& settings) {
    auto& managers = engine::GameObject::Create("Managers");
    engine::GameObject::Create("GameManager", managers).AddComponent<GameManager>();
    engine::GameObject::Create("LevelManager", managers).AddComponent<LevelManager>();
    AddAudioManager(managers);
    auto& gui = engine::GameObject::Create("GUIManager", managers).AddComponent<GUIManager>();
    AddCameraManager(managers, camera);
    AddCameraFitting(camera);
    AddLights(managers);
    AddLanguageManagers(managers, settings.language);
    return gui;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const SceneSettings& settings) {
    RegisterCannonTemplates();
    GUIManager& gui = AddManagers(AddCamera(), settings);
    AddStore(scene);
    AddPilot(scene);
    AddPilotWeapons(scene);
    AddCannons(scene);
    AddEnvironment(scene);
    AddInterface(gui, settings.platform);
    AddFrameRate(settings.showFps);
    if (settings.autostart) AddAutoStart();
    if (settings.invincible) PlayerManager::Instance()->invincible = true;
}
