// SPDX-License-Identifier: MIT
#pragma once
// The scene singleton every manager derives from: `Instance()` is the scene's active object of
// the class, found on first use and found again once the cached one has been destroyed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

template <class T>
class BaseManager : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = instance.get()) return cached;
        T* found = engine::SceneManager::FindObjectOfType<T>();
        instance = found ? found->template SelfRef<T>() : engine::Ref<T>();
        return found;
    }

protected:
    static inline engine::Ref<T> instance;
};
