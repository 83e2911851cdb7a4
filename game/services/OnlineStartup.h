// SPDX-License-Identifier: MIT
#pragma once
// The network work of a game scene's start, done on a worker thread while the loading screen
// keeps drawing: the connectivity check that the analytics upload asks for and, when online
// and a configuration server is set, the configuration fetch. The first loading screen lets the
// game scene in once it has finished (at most the ping's 2.0 s and the fetch's time limit); a
// later one (play again) takes the answer it already has at once and refreshes it in the
// background for the scene after. The connection manager takes the result when the scene is
// created. The game owns one and attaches it to its engine context.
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
    bool earlier = false;  // found for an earlier scene: a fresher one was still on its way
};

class OnlineStartup {
public:
    // The one attached to the component's context; null where none is (a test's own scene).
    static OnlineStartup* Of(const engine::Component& c);

    // Starts the work with `services` (unless a refresh begun earlier still runs, which goes on).
    void Begin(const OnlineServices& services);
    // There is a result to take without waiting: the work has finished, or an earlier one's
    // result is kept.
    bool Finished() const;
    // Blocks until the work has finished: for tests, whose frames do not wait for the clock.
    void Wait() const;
    // The newest result: the work's, waiting for it if it still runs and nothing earlier is kept;
    // else the one kept from before. None when nothing was begun.
    std::optional<StartupResult> Take();

private:
    bool Ready() const;
    std::future<StartupResult> pending_;
    std::optional<StartupResult> kept_;  // the last answer, for the loading screens after it
};
