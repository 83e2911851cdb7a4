// SPDX-License-Identifier: MIT
#pragma once
// The game's two scenes, as data: the loading screen (build index 0) and the game (1).
#include <optional>

#include "engine/platform/SystemLanguage.h"
#include "scenes/InterfaceScene.h"

namespace engine {
class Scene;
}

constexpr int kLoadingSceneIndex = 0;
constexpr int kGameSceneIndex = 1;

struct SceneSettings {
    bool autostart = false;                          // automated play: start a run as soon as the main menu shows
    bool invincible = false;                         // testing: a laser hit is traced and counted but never kills
    bool showFps = false;                            // the smoothed frame rate in a corner
    std::optional<engine::SystemLanguage> language;  // shown as if the desktop spoke it
    InterfacePlatform platform;
};

// Registers both scenes and the templates they copy from.
void RegisterScenes(const SceneSettings& settings);
void BuildLoadingScene(engine::Scene& scene, const SceneSettings& settings);
void BuildGameScene(engine::Scene& scene, const SceneSettings& settings);
