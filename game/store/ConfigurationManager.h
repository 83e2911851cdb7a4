// SPDX-License-Identifier: MIT
#pragma once
// Holds the Configuration in force. It starts with the defaults; the connection manager puts
// a fresh default record (or one fetched from the server) here.
#include "game/core/BaseManager.h"
#include "game/store/Configuration.h"

class ConfigurationManager : public BaseManager<ConfigurationManager> {
public:
    const ::Configuration& Configuration() const { return configuration; }
    void SetConfiguration(const ::Configuration& value);

private:
    ::Configuration configuration;
};
