// SPDX-License-Identifier: MIT
#pragma once
// Base of scene objects and components, and Ref<T>: the reference that reads as empty once
// the object behind it has been destroyed.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    virtual ~Object() = default;
    // Destroyed itself, or a part (a component) of an object that is destroyed or gone. Every
    // use of a Ref asks, so it is a plain read rather than a virtual call.
    bool IsDestroyed() const { return destroyed_ || (part_ && (!holder_ || holder_->destroyed_)); }

protected:
    friend class SceneRegistryAccess;
    bool destroyed_ = false;
    bool part_ = false;               // lives only as long as its holder
    const Object* holder_ = nullptr;  // what it is a part of, while that exists
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : raw_(p.get()), alive_(p) {}
    template <class U>
    Ref(const Ref<U>& o) : raw_(o.raw_), alive_(o.alive_) {}
    template <class U>
    Ref(const std::shared_ptr<U>& p) : raw_(p.get()), alive_(p) {}

    T* get() const {
        if (!raw_ || alive_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Identity, not liveness: two references to the same destroyed object are still equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.raw_ == b.raw_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    template <class U>
    friend class Ref;
    const T* Identity() const { return raw_; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace engine

namespace engine {
// Internal: lets the scene registry flag objects as destroyed.
class SceneRegistryAccess {
public:
    static void MarkDestroyed(Object& o) { o.destroyed_ = true; }
};
}  // namespace engine
