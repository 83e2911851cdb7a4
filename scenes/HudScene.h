// SPDX-License-Identifier: MIT
#pragma once
// The in-flight display over the shaft: the live score, the run's yellow crystals, the pause
// control, the energy and inverted-gravity bars and the tap-to-shoot buttons.
namespace engine {
class GameObject;
}
class GUIManager;

void AddHud(GUIManager& gui, engine::GameObject& canvas);
