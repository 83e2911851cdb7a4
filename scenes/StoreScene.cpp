// SPDX-License-Identifier: MIT
#include "scenes/StoreScene.h"

#include "engine/GameObject.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConnectionManager.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/ConfigurationManager.h"
#include "game/store/SpaceStoreManager.h"

void AddStore(engine::Scene&) {
    // Creation order is Awake order: the configuration holder, then the connection manager
    // that fills it with the defaults, then the store, whose catalogue reads the prices.
    engine::GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
    engine::GameObject::Create("ConnectionManager").AddComponent<ConnectionManager>();
    // The upload asks the connection manager whether the device is online.
    engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    engine::GameObject::Create("PlayGameServicesManager").AddComponent<PlayGameServicesManager>();
    // A root object of its own: it moves to the scene that survives loads.
    engine::GameObject::Create("SpaceStoreManager").AddComponent<SpaceStoreManager>();
}
