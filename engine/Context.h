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
    using Attached = std::pair<const void*, void*>;
    // One address per type: a key that needs no type information at run time.
    template <class T>
    static const void* KeyOf() {
        static constexpr char key = 0;
        return &key;
    }
    std::vector<Attached> attached_;
};

}  // namespace engine
