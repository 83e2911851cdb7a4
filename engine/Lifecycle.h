// SPDX-License-Identifier: MIT
#pragma once
// Internal: the hook calls that accompany activation, deactivation and destruction.
namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // The object became active in the hierarchy (or was created active): Awake once, then
    // OnEnable, for every component, then the same for each active child.
    static void Activated(GameObject& obj);
    // The object stopped being active in the hierarchy: OnDisable and stop sequences.
    static void Deactivated(GameObject& obj);
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    // Destruction hooks for the object and everything below it.
    static void Destroying(GameObject& obj);
    static void Destroying(Component& c);
};

}  // namespace engine
