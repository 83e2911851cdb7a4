// SPDX-License-Identifier: MIT
#pragma once
// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and
// its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
struct Prefab;

class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object in the scene being built, or else the active scene.
    static GameObject& Create(const std::string& name);
    static GameObject& Create(const std::string& name, GameObject& parent);
    // Marks the object and everything below it destroyed: references read empty at once,
    // the hooks run and the memory goes at the end of the frame.
    static void Destroy(GameObject& obj);
    static void Destroy(Component& component);

    explicit GameObject(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Refused, with a log line, when it would make a cycle (the new parent is this object or
    // below it) or when either object is left from a scene that has been unloaded.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsAncestorOf(const GameObject& other) const;  // `other` is somewhere below this one
    Scene* scene() const { return scene_; }
    Ref<GameObject> SelfRef() { return Ref<GameObject>(shared_from_this()); }
    const Prefab* prefab() const { return prefab_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        c->passes_ = Component::PassesOf<T>();
        c->classId_ = Component::ClassIdOf<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    // Depth first in child order, starting with this object.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>(includeInactive, [&](T& t) { out.push_back(&t); });
        return out;
    }
    // Visits what GetComponentsInChildren lists, in its order, without making the list.
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->IsDestroyed()) visit(*t);
        for (auto* child : children_) child->ForEachComponentInChildren<T>(includeInactive, visit);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class SceneManager;
    friend class Scene;
    friend class Lifecycle;
    friend class Resources;

    void Attach(std::shared_ptr<Component> c);
    void RefreshActiveInHierarchy();

    // Next to the destroyed flag, in the same cache line: every pass reads both for each visit.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Scene* scene_ = nullptr;
    const Prefab* prefab_ = nullptr;
    bool pendingAwake_ = false;  // created in a batch that has not ended yet
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
