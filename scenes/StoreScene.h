// SPDX-License-Identifier: MIT
#pragma once
// The store's managers in the game scene: the configuration holder, the connection manager
// that installs the default configuration, and the store manager.
namespace engine {
class Scene;
}

void AddStore(engine::Scene& scene);
