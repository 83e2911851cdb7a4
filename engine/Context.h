// SPDX-License-Identifier: MIT
#pragma once
// What one game runs on: its clock, its random source, its log, the engine's services it has used (the
// physics world, ...) and the owner's own services (a mixer, ...). The owner (the application,
// or a test) makes one, opens the scene registry with it, and keeps it while the scenes run;
// every scene object reaches it through its scene (component, object, scene, context). Two
// contexts share nothing.
//
// It names no service of the engine's folders, which sit above it and reach their own service
// through it (a collider its world, a sound its mixer), so the folders build from the bottom up.
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

struct Context {
private:
    using Attached = std::pair<const void*, void*>;
    using Owned = std::pair<const void*, std::shared_ptr<void>>;
    // First, so that it outlives the services below: an object the physics world lets go of as
    // it closes (a pooled copy) may still look its pool up here.
    std::vector<Attached> attached_;
    std::vector<Owned> owned_;

public:
    Time time;                    // the frame clock
    Random random{0};             // seeded with 0 until the game's --seed reseeds it
    std::ostream* log = nullptr;  // warnings about a scene's setup; none: standard error
    // False when nobody sees the frames (a headless run): what only shows, such as particles,
    // skips its work.
    bool watched = true;

    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // The services it made go in the reverse order of their making, while the owner's are
    // still attached.
    ~Context() {
        while (!owned_.empty()) owned_.pop_back();
    }

    // The context's own service of type T (context.Get<PhysicsWorld>()), made on first use and
    // kept until the context goes.
    template <class T>
    T& Get() {
        for (const auto& [key, service] : owned_)
            if (key == KeyOf<T>()) return *static_cast<T*>(service.get());
        auto made = std::make_shared<T>();
        T& service = *made;
        owned_.emplace_back(KeyOf<T>(), std::move(made));
        return service;
    }

    // Services of the owner's, one object of each type, found by type (a game's mixer, its
    // online services). The owner keeps them alive while the context runs; attaching replaces
    // one of the type.
    template <class T>
    void Attach(T& service) {
        Detach<T>();
        attached_.emplace_back(KeyOf<T>(), &service);
    }
    template <class T>
    void Detach() {
        std::erase_if(attached_, [](const Attached& a) { return a.first == KeyOf<T>(); });
    }
    template <class T>
    T* Find() const {
        for (const auto& [key, service] : attached_)
            if (key == KeyOf<T>()) return static_cast<T*>(service);
        return nullptr;
    }

private:
    // One address per type: a key that needs no type information at run time.
    template <class T>
    static const void* KeyOf() {
        static constexpr char key = 0;
        return &key;
    }
};

}  // namespace engine
