#pragma once
// What one game runs on: its physics, its mixer and its random source. The owner (the
// application, or a test) makes one, opens the scene registry with it, and keeps it while
// the scenes run; every scene object reaches it through its scene (component, object,
// scene, context). Two contexts share nothing.
#include <memory>

#include "engine/Random.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct Context {
    PhysicsWorld physics;
    std::unique_ptr<AudioMixer> mixer;  // none: sources only record their state
    Random random{0};                   // seeded with 0 until the game's --seed reseeds it
};

}  // namespace engine
