#pragma once
// Whether the device is online, and the configuration record the store and the advertising
// read. At its creation it installs the built-in defaults, so the game never runs without a
// configuration; the store's catalogue reads them, so this manager must be created first.
#include "game/core/BaseManager.h"

class ConnectionManager : public BaseManager<ConnectionManager> {
public:
    void Awake() override;
};
