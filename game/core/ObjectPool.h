// SPDX-License-Identifier: MIT
#pragma once
// Reusable copies of templates: one first-in first-out list of inactive copies per template.
// Templates and copies are known by a component; the pool acts on the objects carrying them.
// Each engine context has its own pool, found through the component it is given.
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "engine/BlockPool.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
struct Context;
}

class ObjectPool : public engine::Component {
public:
    // The pool of the context `c` runs in, made on first use and again after it is destroyed.
    static ObjectPool& instance(const engine::Component& c);
    ~ObjectPool() override;

    template <class T>
    static void CreatePool(T& prefab) {
        auto& lookup = instance(prefab).objectLookup;
        lookup.try_emplace(&prefab.gameObject());
    }

    template <class T>
    static T* Spawn(T& prefab, engine::Vec3 position, engine::Quat rotation) {
        return static_cast<T*>(SpawnObject(prefab, position, rotation,
                                           [](engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }
    template <class T>
    static T* Spawn(T& prefab, engine::Vec3 position) {
        return Spawn(prefab, position, engine::Quat::Identity());
    }
    template <class T>
    static T* Spawn(T& prefab) {
        return Spawn(prefab, engine::Vec3{}, engine::Quat::Identity());
    }

    static void Recycle(engine::Component& obj);
    static int Count(engine::Component& prefab);
    static void Clear(const engine::Component& c);

    // Copies go in and out on every wave: the lists' blocks and nodes come from the block pool,
    // so a steady frame allocates nothing.
    template <class T>
    using Pooled = engine::BlockPoolAllocator<T>;
    template <class K, class V>
    using Lookup = std::map<K, V, std::less<K>, Pooled<std::pair<const K, V>>>;
    using Copies = std::deque<engine::Ref<engine::Component>, Pooled<engine::Ref<engine::Component>>>;

    // Pooled copies of each template, oldest first; a copy is referenced by its component.
    Lookup<const engine::GameObject*, Copies> objectLookup;
    // Copies handed out, with the template they came from. The entry keeps a reference to the
    // copy so that one destroyed from outside is not mistaken for a new object at its address.
    struct HandedOut {
        const engine::GameObject* prefab;
        engine::Ref<engine::Component> copy;
    };
    Lookup<const engine::Component*, HandedOut> templateLookup;

private:
    template <class Pred>
    static engine::Component* SpawnObject(engine::Component& prefab, engine::Vec3 position, engine::Quat rotation,
                                          Pred isOfType);
    engine::Context* attachedTo_ = nullptr;
};

template <class Pred>
engine::Component* ObjectPool::SpawnObject(engine::Component& prefab, engine::Vec3 position, engine::Quat rotation,
                                           Pred isOfType) {
    ObjectPool& pool = instance(prefab);
    auto list = pool.objectLookup.find(&prefab.gameObject());
    if (list == pool.objectLookup.end()) return engine::Resources::Instantiate(prefab, position, rotation);
    engine::Component* copy = nullptr;
    while (!copy && !list->second.empty()) {
        engine::Component* candidate = list->second.front().get();
        list->second.pop_front();
        if (candidate && isOfType(*candidate)) copy = candidate;
    }
    if (copy) {
        engine::GameObject& obj = copy->gameObject();
        obj.SetParent(nullptr, false);
        obj.transform().SetLocalPosition(position);
        obj.transform().SetLocalRotation(rotation);
        obj.SetActive(true);
    } else {
        copy = engine::Resources::Instantiate(prefab, position, rotation);
        if (!copy) return nullptr;
    }
    pool.templateLookup[copy] = {&prefab.gameObject(), copy->SelfRef<engine::Component>()};
    return copy;
}
