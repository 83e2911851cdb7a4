// SPDX-License-Identifier: MIT
#include "scenes/Scenes.h"

#include "engine/SceneManager.h"

// Ties each build index to a builder lambda holding its own copy of the settings, so the caller's
// object need not outlive this call.
void RegisterScenes(const SceneSettings& settings) {
    engine::SceneManager::RegisterScene(kLoadingSceneIndex, "Loading",
                                        [settings](engine::Scene& scene) { BuildLoadingScene(scene, settings); });
    engine::SceneManager::RegisterScene(kGameSceneIndex, "Game",
                                        [settings](engine::Scene& scene) { BuildGameScene(scene, settings); });
}
