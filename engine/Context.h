#pragma once
// What one game runs on: its physics, its mixer, its random source, its log and the owner's
// own services. The owner (the application, or a test) makes one, opens the scene registry with
// it, and keeps it while the scenes run; every scene object reaches it through its scene
// (component, object, scene, context). Two contexts share nothing.
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct Context {
private:
    using Attached = std::pair<const void*, void*>;
    // First, so that it outlives the services below: an object the physics world lets go of as
    // it closes (a pooled copy) may still look its pool up here.
    std::vector<Attached> attached_;

public:
    PhysicsWorld physics;
    std::unique_ptr<AudioMixer> mixer;  // none: sources only record their state
    Random random{0};                   // seeded with 0 until the game's --seed reseeds it
    std::ostream* log = nullptr;        // warnings about a scene's setup; none: standard error

    // Services of the owner's that the engine does not know, one object of each type, found by
    // type. The owner keeps them alive while the context runs; attaching replaces one of the type.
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
