// SPDX-License-Identifier: MIT
#pragma once
#include "game/core/BaseManager.h"
#include "game/core/Level.h"

// Requests scene changes by build index, either from a Level value or for the fixed index 0; it
// keeps no state of its own.
class LevelManager : public BaseManager<LevelManager> {
public:
    void LoadLevel(Level level);
    void LoadGame();
};
