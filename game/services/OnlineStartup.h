// SPDX-License-Identifier: MIT
#pragma once
// The network work of a game scene's start, done on a worker thread while the loading screen
// keeps drawing: the connectivity check that the analytics upload asks for and, when online
// and a configuration server is set, the configuration fetch. The loading screen lets the game
// scene in once it has finished (at most the ping's 2.0 s and the fetch's time limit), and the
// connection manager takes the result when the scene is created. The game owns one and
// attaches it to its engine context.
#include <future>
#include <optional>

#include "game/services/OnlineCheck.h"

namespace engine {
class Component;
}

struct StartupResult {
    bool online = false;
    double milliseconds = 0;  // how long the connectivity check took
    // Set when a configuration server is set: the record fetched, or the defaults.
    std::optional<FetchedConfiguration> configuration;
};

class OnlineStartup {
public:
    // The one attached to the component's context; null where none is (a test's own scene).
    static OnlineStartup* Of(const engine::Component& c);

    // Starts the work with `services`; a result not taken yet is dropped.
    void Begin(const OnlineServices& services);
    bool Finished() const;
    // Blocks until the work has finished: for tests, whose frames do not wait for the clock.
    void Wait() const;
    // The result, waiting for it if the work still runs; none when nothing was begun.
    std::optional<StartupResult> Take();

private:
    std::future<StartupResult> pending_;
};
