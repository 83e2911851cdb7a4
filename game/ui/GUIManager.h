#pragma once
// The interface: panels, the HUD and the game-flow actions bound to its controls.
#include "game/core/BaseManager.h"

class GUIManager : public BaseManager<GUIManager> {
public:
    void PauseAction();
};
