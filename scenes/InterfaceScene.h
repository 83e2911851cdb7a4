// SPDX-License-Identifier: MIT
#pragma once
// The whole interface of the game scene, in drawing order: the HUD over the shaft, the blurred
// backdrop, the full-screen panels and the overlays; and the interface sounds.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class GUIManager;

struct InterfacePlatform {
    std::function<void()> quit;                       // the quit dialog's yes
    std::function<void(const std::string&)> openUrl;  // the privacy-policy page
};

void AddInterface(GUIManager& gui, const InterfacePlatform& platform);
