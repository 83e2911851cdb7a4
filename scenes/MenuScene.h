// SPDX-License-Identifier: MIT
#pragma once
// The main menu and the screens it opens: controls, credits and the bonus crystals.
namespace engine {
class GameObject;
}
class GUIManager;

void AddMainMenu(GUIManager& gui, engine::GameObject& canvas);
void AddControls(GUIManager& gui, engine::GameObject& canvas);
void AddCredits(GUIManager& gui, engine::GameObject& canvas);
void AddBonusCrystals(GUIManager& gui, engine::GameObject& canvas);
