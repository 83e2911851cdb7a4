// SPDX-License-Identifier: MIT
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
    gui.panels.currentPanel = gui.menus.mainMenuPanel = &AddTestPanel("MainMenuPanel");
    gui.flow.quitGameAlert = &AddTestPanel("QuitGameAlert", 0);
    gui.flow.newBestScore = &AddTestPanel("NewBestScore", 0);
    gui.hud.energyFlow = &engine::GameObject::Create("EnergyFlow").AddComponent<engine::Image>();
    gui.hud.energyFlow->fillAmount = 0;
    gui.hud.energyBarAnimator = &gui.hud.energyFlow->gameObject().AddComponent<engine::Animator>();
    gui.hud.gravityInversedFlow = &engine::GameObject::Create("GravityInversedFlow").AddComponent<engine::Image>();
    gui.hud.gravityInversedFlow->fillAmount = 0;
}
