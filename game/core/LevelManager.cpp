// SPDX-License-Identifier: MIT
#include "game/core/LevelManager.h"

// Both methods hand a build index to the engine's scene manager in Single mode: LoadLevel casts
// its Level value, so Level::Game gives 0, the index LoadGame passes directly.
void LevelManager::LoadLevel(Level level) {
    engine::SceneManager::LoadScene(static_cast<int>(level), engine::LoadSceneMode::Single);
}

// Takes the literal index 0, so a change to the numbers in Level does not reach this call.
void LevelManager::LoadGame() { engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Single); }
