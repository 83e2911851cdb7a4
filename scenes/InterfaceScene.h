// SPDX-License-Identifier: MIT
#pragma once
// The whole interface of the game scene, in drawing order: the HUD over the shaft, the blurred
// backdrop, the full-screen panels and the overlays; and the interface sounds.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class GUIManager;

struct InterfacePlatform {
    std::function<void()> quit;                               // the quit dialog's yes
    std::function<void(const std::string&)> openUrl;          // the privacy-policy page
    std::filesystem::path replays;                            // the kept runs the highscores screen lists
    std::string version;                                      // the game's, as its replays carry it
    std::function<void(const std::filesystem::path&)> watch;  // plays a kept run in the window
};

void AddInterface(GUIManager& gui, const InterfacePlatform& platform);
