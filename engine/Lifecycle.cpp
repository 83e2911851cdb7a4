// SPDX-License-Identifier: MIT
#include "engine/Lifecycle.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {

// Runs component hooks when an object is switched on, switched off or destroyed, using flags on
// the component to avoid repeats. Enabling joins the passes before OnEnable and queues a pending
// start; disabling leaves them before OnDisable, and destruction disables first. Hooks can change
// the lists being walked, so the loops hold shared pointers or copies and check state again.
void Lifecycle::Activated(GameObject& obj) {
    if (obj.pendingAwake_ || obj.IsDestroyed()) return;
    // Hooks may add components (they are awoken as they are added): only the ones there now
    // are visited. Components leave the list only at the end of the frame.
    const size_t count = obj.components_.size();
    for (size_t i = 0; i < count && i < obj.components_.size(); ++i) {
        std::shared_ptr<Component> c = obj.components_[i];
        if (c->IsDestroyed()) continue;
        if (!c->awoken_) {
            // Set before the call, so an Awake that activates its object again is not entered
            // twice.
            c->awoken_ = true;
            c->Awake();
        }
        // Awake may have switched the object off; later components then stay unawoken until the
        // next activation.
        if (!obj.activeInHierarchy() || obj.IsDestroyed()) return;
        EnableComponent(*c);
    }
}

void Lifecycle::EnableComponent(Component& c) {
    GameObject& obj = c.gameObject();
    if (!c.awoken_ || c.enabledCalled_ || !c.enabled_ || !obj.activeInHierarchy() || c.IsDestroyed()) return;
    c.enabledCalled_ = true;
    SceneManager::JoinPasses(c);
    c.OnEnable();
    if (c.startPending_) SceneManager::QueueStart(c);
}

void Lifecycle::DisableComponent(Component& c) {
    // A component that was not enabled gets no OnDisable.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    SceneManager::LeavePasses(c);
    c.OnDisable();
}

void Lifecycle::Deactivated(GameObject& obj) {
    const size_t count = obj.components_.size();
    for (size_t i = 0; i < count && i < obj.components_.size(); ++i) {
        std::shared_ptr<Component> c = obj.components_[i];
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
    // Copied after the component hooks, so children they attached are included.
    auto children = obj.children_;
    for (auto* child : children) Destroying(*child);
}

}  // namespace engine
