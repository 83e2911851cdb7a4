// SPDX-License-Identifier: MIT
#include "game/core/PersistenceHelper.h"

#include <string>

#include "engine/Base64.h"
#include "engine/Preferences.h"
#include "game/core/BinaryBoolean.h"

namespace {

engine::Preferences* store = nullptr;

// Empty for a DataKey number outside the table; such a key is never read or written.
std::string KeyText(DataKey key) { return std::string(DataKeyName(key)); }

}  // namespace

void PersistenceHelper::UseStore(engine::Preferences* preferences) { store = preferences; }

engine::Preferences* PersistenceHelper::Store() { return store; }

void PersistenceHelper::SaveBool(DataKey key, bool value) {
    const std::string name = KeyText(key);
    if (!store || name.empty()) return;
    store->SetString(name, engine::Base64Encode(BinaryBoolean::Serialize(value)));
}

bool PersistenceHelper::LoadBool(DataKey key) {
    const std::string name = KeyText(key);
    if (!store || name.empty() || !store->HasKey(name)) return false;
    // A text that does not decode reads as false and stays as it is until the next save.
    const auto bytes = engine::Base64Decode(store->GetString(name));
    if (!bytes) return false;
    return BinaryBoolean::Deserialize(*bytes).value_or(false);
}

void PersistenceHelper::Remove(DataKey key) {
    const std::string name = KeyText(key);
    if (store && !name.empty()) store->DeleteKey(name);
}

bool PersistenceHelper::Exists(DataKey key) {
    const std::string name = KeyText(key);
    return store && !name.empty() && store->HasKey(name);
}
