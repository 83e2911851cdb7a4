// SPDX-License-Identifier: MIT
#pragma once
// The store screen (its scrolling rows, balance, menu and help controls) and the store's five
// one-time bubbles, four over the store and one over the main menu's equipped bar.
namespace engine {
class GameObject;
}
class GUIManager;

void AddSpaceStore(GUIManager& gui, engine::GameObject& canvas);
void AddStoreBubbles(GUIManager& gui, engine::GameObject& canvas);
