// SPDX-License-Identifier: MIT
#pragma once
// The help screen with its eight pages.
namespace engine {
class GameObject;
}
class GUIManager;

void AddHelp(GUIManager& gui, engine::GameObject& canvas);
