// SPDX-License-Identifier: MIT
#include "engine/Resources.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/SceneManager.h"

namespace engine {

namespace {

struct Store {
    std::map<std::string, std::unique_ptr<Prefab>> prefabs;
    std::map<std::string, std::shared_ptr<GameObject>> stored;
};

Store& S() {
    static Store store;
    return store;
}

std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Resources::Register(const std::string& path, std::function<void(GameObject&)> build) {
    // The template stored from the old recipe goes with it: a game scene registers its
    // templates each time it loads, and each load would otherwise keep one more.
    if (auto it = S().stored.find(path); it != S().stored.end()) {
        GameObject::Destroy(*it->second);
        S().stored.erase(it);
    }
    S().prefabs[path] = std::make_unique<Prefab>(Prefab{path, LastSegment(path), std::move(build)});
}

GameObject* Resources::Load(const std::string& path) {
    auto& s = S();
    if (auto it = s.stored.find(path); it != s.stored.end()) return it->second.get();
    auto p = s.prefabs.find(path);
    if (p == s.prefabs.end()) return nullptr;
    // The stored object is built inactive and outside every scene, so it is never awoken,
    // updated or found by scene searches.
    auto root = std::make_shared<GameObject>(p->second->name);
    root->SetActive(false);
    root->prefab_ = p->second.get();
    SceneManager::Adopt(root, SceneManager::TemplateScene());
    {
        SceneManager::Batch batch;
        Scene* previous = SceneManager::SetBuildTarget(&SceneManager::TemplateScene());
        p->second->build(*root);
        SceneManager::SetBuildTarget(previous);
    }
    s.stored[path] = root;
    return root.get();
}

GameObject* Resources::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    const Prefab* prefab = original.prefab();
    if (!prefab) return nullptr;
    GameObject* copy = nullptr;
    {
        SceneManager::Batch batch;
        copy = &GameObject::Create(prefab->name + "(Clone)");
        copy->prefab_ = prefab;
        prefab->build(*copy);
        copy->transform().SetPosition(position);
        copy->transform().SetRotation(rotation);
    }
    return copy;
}

Component* Resources::Counterpart(const Component& original, GameObject& copy) {
    // Copies are built by the same builder, so the same place in the same tree holds the
    // corresponding component.
    std::vector<size_t> path;
    const GameObject* o = &original.gameObject();
    while (o->parent() && o->prefab() == nullptr) {
        const auto& siblings = o->parent()->children();
        path.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
        o = o->parent();
    }
    GameObject* target = &copy;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= target->children().size()) return nullptr;
        target = target->children()[*it];
    }
    const auto& from = original.gameObject().components();
    auto at = std::find_if(from.begin(), from.end(),
                           [&](const std::shared_ptr<Component>& c) { return c.get() == &original; });
    auto index = static_cast<size_t>(at - from.begin());
    const auto& to = target->components();
    return index < to.size() ? to[index].get() : nullptr;
}

void Resources::Clear() {
    S().stored.clear();
    SceneManager::DestroyAll(SceneManager::TemplateScene().objects_);
    S().prefabs.clear();
}

}  // namespace engine
