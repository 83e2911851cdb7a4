#include "scenes/HudScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIElement.h"
#include "game/ui/GUIManager.h"
#include "scenes/SceneStyle.h"

void AddHud(engine::Scene&) {
    auto& hud = engine::GameObject::Create("HUD");
    hud.AddComponent<engine::UIElement>().rect = {0, 0, style::kScreenWidth, style::kScreenHeight};
    auto& score = engine::GameObject::Create("CurrentScore", hud).AddComponent<engine::Text>();
    score.rect = {0, 70, style::kScreenWidth, 140};
    score.fontSize = 120;
    score.font = "sans-bold";
    score.color = style::kText;
    score.text = "0";
    if (auto* gui = engine::SceneManager::FindObjectOfType<GUIManager>()) gui->currentScore = &score;
}
