#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/GUIManager.h"
#include "scenes/SceneStyle.h"
#include "scenes/CannonScene.h"
#include "scenes/EnvironmentScene.h"
#include "scenes/PilotScene.h"
#include "scenes/Scenes.h"
#include "scenes/StoreScene.h"

namespace {

// The world is 18 x 32 units on the 9:16 portrait screen: the cannons sit at x = +-9 and the
// pilot flies in the middle.
constexpr float kCameraOrthographicSize = 16;

void AddCamera() {
    auto& obj = engine::GameObject::Create("Main Camera");
    obj.SetTag("MainCamera");
    obj.transform().SetPosition({0, 0, -10});
    auto& camera = obj.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraOrthographicSize;
    camera.backgroundColor = style::kBackground;
}

void AddManagers() {
    auto& managers = engine::GameObject::Create("Managers");
    engine::GameObject::Create("GameManager", managers).AddComponent<GameManager>();
    engine::GameObject::Create("LevelManager", managers).AddComponent<LevelManager>();
    engine::GameObject::Create("AudioManager", managers).AddComponent<AudioManager>();
    engine::GameObject::Create("GUIManager", managers).AddComponent<GUIManager>();
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const SceneSettings& settings) {
    RegisterCannonTemplates();
    AddCamera();
    AddManagers();
    AddStore(scene);
    AddPilot(scene);
    AddCannons(scene);
    AddEnvironment(scene);
    if (settings.autostart) AddAutoStart();
}
