// SPDX-License-Identifier: MIT
#pragma once
// The keys page: a table of what thrusts, shoots, pauses, goes back and drives the menus with
// the mouse, the keyboard and a gamepad.
namespace engine {
class GameObject;
}
class GUIManager;

void AddKeys(GUIManager& gui, engine::GameObject& canvas);
