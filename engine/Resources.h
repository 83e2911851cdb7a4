// SPDX-License-Identifier: MIT
#pragma once
// Templates: stored objects registered by resource path ("Props/Something"), from which
// copies are made. A template is a builder; its stored object is built once, kept inactive
// outside every loaded scene, and each copy is built afresh by the same builder.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

struct Prefab {
    std::string path;
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Resources {
public:
    static void Register(const std::string& path, std::function<void(GameObject& root)> build);
    // The stored object of a template, or nullptr for an unknown path.
    static GameObject* Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        GameObject* o = Load(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // A new active copy in the active scene. nullptr when `original` was not made from a
    // template (scene objects are not copied).
    static GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation = Quat::Identity());
    // The copy's component that corresponds to `original`.
    template <class T>
    static T* Instantiate(const T& original, Vec3 position, Quat rotation = Quat::Identity()) {
        GameObject* copy = Instantiate(original.gameObject(), position, rotation);
        return copy ? static_cast<T*>(Counterpart(original, *copy)) : nullptr;
    }

    static void Clear();

private:
    static Component* Counterpart(const Component& original, GameObject& copy);
};

}  // namespace engine
