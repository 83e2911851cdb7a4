#include "engine/Lifecycle.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {

bool Lifecycle::PendingAwake(const GameObject& obj) { return obj.pendingAwake_; }

void Lifecycle::Activated(GameObject& obj) {
    if (obj.pendingAwake_ || obj.IsDestroyed()) return;
    auto components = obj.components_;  // hooks may add components
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!obj.activeInHierarchy() || obj.IsDestroyed()) return;
        EnableComponent(*c);
    }
}

void Lifecycle::EnableComponent(Component& c) {
    GameObject& obj = c.gameObject();
    if (!c.awoken_ || c.enabledCalled_ || !c.enabled_ || !obj.activeInHierarchy() ||
        c.IsDestroyed())
        return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (c.startPending_) SceneManager::QueueStart(c);
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Lifecycle::Deactivated(GameObject& obj) {
    auto components = obj.components_;
    for (auto& c : components) {
        DisableComponent(*c);
        c->StopAllSequences();
    }
}

void Lifecycle::Destroying(Component& c) {
    if (c.destroyHooksRun_) return;
    c.destroyHooksRun_ = true;
    DisableComponent(c);
    c.StopAllSequences();
    if (c.awoken_) c.OnDestroy();
}

void Lifecycle::Destroying(GameObject& obj) {
    auto components = obj.components_;
    for (auto& c : components) Destroying(*c);
    auto children = obj.children_;
    for (auto* child : children) Destroying(*child);
}

}  // namespace engine
