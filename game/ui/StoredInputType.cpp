// SPDX-License-Identifier: MIT
#include "game/ui/StoredInputType.h"

#include "engine/Preferences.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"

namespace {

// Keeps one preferences string through the store PersistenceHelper hands out, which may be null:
// reads then come back as nothing stored, and a write is skipped though its trace still goes out.
const std::string& InputTypeKey() {
    static const std::string key{DataKeyName(DataKey::InputType)};
    return key;
}

}  // namespace

std::string StoredInputType() {
    engine::Preferences* store = PersistenceHelper::Store();
    return store ? store->GetString(InputTypeKey()) : std::string();
}

// Tells a missing key from a stored empty string, which StoredInputType returns alike.
bool HasStoredInputType() {
    engine::Preferences* store = PersistenceHelper::Store();
    return store && store->HasKey(InputTypeKey());
}

void StoreInputType(InputType type) {
    const std::string name{InputTypeName(type)};
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetString(InputTypeKey(), name);
    GameTrace::Emit("setting", {{"key", InputTypeKey()}, {"value", name}});
}
