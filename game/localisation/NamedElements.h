// SPDX-License-Identifier: MIT
#pragma once
// The interface elements of a kind in the loaded scenes, by the name of their scene object,
// hidden screens included: the language managers fill elements they know only by name.
#include <string>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

template <class Element>
std::unordered_multimap<std::string, engine::Ref<Element>> NamedElements() {
    std::unordered_multimap<std::string, engine::Ref<Element>> found;
    engine::SceneManager::ForEachLoadedObject([&](engine::GameObject& object) {
        if (auto* element = object.GetComponent<Element>())
            found.emplace(object.name(), element->template SelfRef<Element>());
        return false;
    });
    return found;
}
