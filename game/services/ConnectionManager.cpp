#include "game/services/ConnectionManager.h"

#include "game/store/Configuration.h"
#include "game/store/ConfigurationManager.h"

void ConnectionManager::Awake() {
    if (auto* configurationManager = ConfigurationManager::Instance())
        configurationManager->SetConfiguration(Configuration{});
}
