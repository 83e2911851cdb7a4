// SPDX-License-Identifier: MIT
#pragma once
// The pool's operations, called on a template or a copy.
#include "game/core/ObjectPool.h"

namespace ObjectPoolExtensions {

template <class T>
void CreatePool(T& prefab) {
    ObjectPool::CreatePool(prefab);
}
template <class T>
T* Spawn(T& prefab, engine::Vec3 position, engine::Quat rotation) {
    return ObjectPool::Spawn(prefab, position, rotation);
}
template <class T>
T* Spawn(T& prefab, engine::Vec3 position) {
    return ObjectPool::Spawn(prefab, position);
}
template <class T>
T* Spawn(T& prefab) {
    return ObjectPool::Spawn(prefab);
}
template <class T>
void Recycle(T& obj) {
    ObjectPool::Recycle(obj);
}
template <class T>
int Count(T& prefab) {
    return ObjectPool::Count(prefab);
}

}  // namespace ObjectPoolExtensions
