// SPDX-License-Identifier: MIT
#include "engine/GameObject.h"

#include <algorithm>
#include <cstdio>

#include "engine/Lifecycle.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    for (auto& c : components_) c->SetOwner(nullptr);
    // A destroyed hierarchy's objects are freed in no particular order, and one that someone
    // still holds outlives the rest: each unlinks itself as it goes, so no pointer is left to a
    // freed object. A child left behind becomes a root, its local pose now its world pose (as
    // for a destroyed hierarchy taken off its parent).
    if (parent_) std::erase(parent_->children_, this);
    for (GameObject* child : children_) {
        child->parent_ = nullptr;
        child->transform_.MarkMoved();
    }
}

GameObject& GameObject::Create(const std::string& name) {
    auto obj = std::make_shared<GameObject>(name);
    GameObject& ref = *obj;
    SceneManager::Adopt(std::move(obj), SceneManager::TargetScene());
    if (SceneManager::InBatch()) SceneManager::AddToBatch(ref);
    return ref;
}

GameObject& GameObject::Create(const std::string& name, GameObject& parent) {
    GameObject& obj = Create(name);
    // Passing false keeps the local pose, so the new object is placed relative to its parent.
    obj.SetParent(&parent, false);
    return obj;
}

namespace {
void MarkDestroyed(GameObject& obj, bool& any) {
    // A marked object ends the walk here, so destroying it twice queues nothing the second time.
    if (obj.IsDestroyed()) return;
    any = true;
    SceneRegistryAccess::MarkDestroyed(obj);
    for (auto* child : obj.children()) MarkDestroyed(*child, any);
}
}  // namespace

void GameObject::Destroy(GameObject& obj) {
    bool any = false;
    MarkDestroyed(obj, any);
    // Only the top object is queued; the destruction hooks walk down from it.
    if (any) SceneManager::QueueDestroy(obj);
}

void GameObject::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    SceneRegistryAccess::MarkDestroyed(component);
    SceneManager::QueueDestroy(component);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->SetOwner(this);
    components_.push_back(c);
    SceneManager::RegisterComponent(*c);
    // In a pending batch or under an inactive parent, Awake is left for a later activation.
    if (!pendingAwake_ && activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        Lifecycle::EnableComponent(*c);
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so a hook that reads or changes the active state starts from
    // the new value.
    activeInHierarchy_ = now;
    if (now)
        Lifecycle::Activated(*this);
    else
        Lifecycle::Deactivated(*this);
    // The children as they stand now, whatever the hooks do to the list: kept on a stack that
    // every level of the walk shares, so no level makes a list of its own.
    auto& stack = SceneManager::HierarchyWalkStack();
    // Indices are used because deeper levels may reallocate the stack. If this level starts at 0
    // with three children, it owns 0 to 2; the first child's level starts at 3 and cuts back to 3
    // when done.
    const size_t first = stack.size();
    stack.insert(stack.end(), children_.begin(), children_.end());
    const size_t last = stack.size();
    for (size_t i = first; i < last; ++i) stack[i]->RefreshActiveInHierarchy();
    stack.resize(first);
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* p = other.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && IsAncestorOf(*newParent))) {
        std::fprintf(stderr, "SetParent: '%s' cannot go under '%s', its own descendant; refused\n", name_.c_str(),
                     newParent->name_.c_str());
        return;
    }
    if (!scene_ || (newParent && !newParent->scene_)) {
        std::fprintf(stderr, "SetParent: '%s' or '%s' belongs to a scene that was unloaded; refused\n", name_.c_str(),
                     newParent ? newParent->name_.c_str() : "(none)");
        return;
    }
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    SceneManager::HierarchyChanged();
    transform_.MarkMoved();
    if (newParent) {
        newParent->children_.push_back(this);
        if (newParent->scene_ != scene_) SceneManager::Adopt(shared_from_this(), *newParent->scene_);
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    RefreshActiveInHierarchy();
}

}  // namespace engine
