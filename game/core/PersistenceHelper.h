// SPDX-License-Identifier: MIT
#pragma once
// Typed access to the game's values in the preferences store. Only booleans are kept this way;
// the integer and text keys (HighScore, DeathsToDisplayAd, InputType) go to the store directly,
// under DataKeyName(key), through Store().
#include <type_traits>

#include "game/core/DataKey.h"

namespace engine {
class Preferences;
}

class PersistenceHelper {
public:
    // The store every call goes through; the app sets it at start, tests set their own.
    // Without one, Save does nothing and Load returns the default.
    static void UseStore(engine::Preferences* store);
    static engine::Preferences* Store();

    template <class T>
    static void Save(DataKey key, T value) {
        static_assert(std::is_same_v<T, bool>, "PersistenceHelper stores booleans only");
        SaveBool(key, value);
    }

    // The saved value, or false when the key is missing or its text is not a boolean stream.
    template <class T>
    static T Load(DataKey key) {
        static_assert(std::is_same_v<T, bool>, "PersistenceHelper stores booleans only");
        return LoadBool(key);
    }

    static void Remove(DataKey key);
    // Whether the key is in the store, whatever its value.
    static bool Exists(DataKey key);

private:
    static void SaveBool(DataKey key, bool value);
    static bool LoadBool(DataKey key);
};
