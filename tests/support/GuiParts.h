#pragma once
// The few interface elements the flight's tests look at on the scene's GUIManager: the HUD's
// two bars and the energy bar's animator, the best-score badge, the main menu (the first
// current panel) and the quit dialog, made inside the batch that builds the test's scene.
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIElement.h"
#include "game/ui/GUIManager.h"

inline engine::CanvasGroup& AddTestPanel(const std::string& name, float alpha = 1) {
    auto& obj = engine::GameObject::Create(name);
    obj.AddComponent<engine::UIElement>();
    auto& group = obj.AddComponent<engine::CanvasGroup>();
    group.alpha = alpha;
    return group;
}

inline void AddGuiParts(GUIManager& gui) {
    gui.currentPanel = gui.mainMenuPanel = &AddTestPanel("MainMenuPanel");
    gui.quitGameAlert = &AddTestPanel("QuitGameAlert", 0);
    gui.newBestScore = &AddTestPanel("NewBestScore", 0);
    gui.energyFlow = &engine::GameObject::Create("EnergyFlow").AddComponent<engine::Image>();
    gui.energyFlow->fillAmount = 0;
    gui.energyBarAnimator = &gui.energyFlow->gameObject().AddComponent<engine::Animator>();
    gui.gravityInversedFlow = &engine::GameObject::Create("GravityInversedFlow").AddComponent<engine::Image>();
    gui.gravityInversedFlow->fillAmount = 0;
}
