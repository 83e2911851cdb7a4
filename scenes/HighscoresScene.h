// SPDX-License-Identifier: MIT
#pragma once
// The highscores screen the main menu opens, and the bar over a kept run watched in the window.
namespace engine {
class GameObject;
}
class GUIManager;

void AddHighscores(GUIManager& gui, engine::GameObject& canvas);
void AddWatchBar(GUIManager& gui, engine::GameObject& canvas);
