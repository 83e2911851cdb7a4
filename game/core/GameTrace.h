// SPDX-License-Identifier: MIT
#pragma once
// The game's event trace (`--trace FILE`): one JSON object per line for each game event, so
// automated runs can be checked from outside. Silent until a sink is opened.
#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "game/core/GameState.h"

class GameTrace {
public:
    // Lines carry the times of `clock` (the game's), which must outlive the trace.
    static bool Open(const std::string& path, const engine::Time& clock);
    static void UseStream(std::ostream* out, const engine::Time& clock);  // tests
    static void Close();
    static bool Enabled();
    // True once a line could not be written (a full disk): the trace is no longer whole.
    static bool Failed();

    // Writes {"event": name, ...fields, "t": game time, "rt": real time}. Events of steady
    // play ask Enabled() first: building their fields is a heap allocation a frame should not
    // make for a trace nobody writes.
    static void Emit(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    static void State(GameState state);
};
