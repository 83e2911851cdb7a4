// SPDX-License-Identifier: MIT
#pragma once
// The screens of a run's flow (pause, ready, continue, game over) and the overlays over every
// screen (the quit dialog and the alerts).
namespace engine {
class GameObject;
}
class GUIManager;

void AddGameFlowScreens(GUIManager& gui, engine::GameObject& canvas);
void AddAlerts(GUIManager& gui, engine::GameObject& canvas);
