// SPDX-License-Identifier: MIT
#include "game/core/GameTrace.h"

#include <fstream>
#include <memory>
#include <ostream>

#include "engine/JsonFile.h"

namespace {
// Writes game events as lines of JSON to one shared sink, which is either the file owned here or a
// stream borrowed from the caller. A null sink means tracing is off and Emit does nothing. The
// clock is borrowed too and must outlive the trace.
std::unique_ptr<std::ofstream> file;
std::ostream* sink = nullptr;
const engine::Time* times = nullptr;
bool failed = false;
}  // namespace

bool GameTrace::Open(const std::string& path, const engine::Time& clock) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*f) return false;
    // Replaced only after the new file has opened, so a failed Open leaves the earlier trace
    // running.
    file = std::move(f);
    sink = file.get();
    times = &clock;
    failed = false;
    return true;
}

void GameTrace::UseStream(std::ostream* out, const engine::Time& clock) {
    file.reset();
    sink = out;
    times = &clock;
    failed = false;
}

void GameTrace::Close() {
    sink = nullptr;
    times = nullptr;
    failed = false;
    file.reset();
}

bool GameTrace::Enabled() { return sink != nullptr; }

bool GameTrace::Failed() { return failed; }

void GameTrace::Emit(std::string_view event, nlohmann::json fields) {
    if (!sink) return;
    nlohmann::ordered_json line = {{"event", event}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Set after the fields, so a field named "t" or "rt" is overwritten by the clock.
    line["t"] = times->time;
    line["rt"] = times->realtimeSinceStartup;
    // Flushed per line so a trace survives a crash up to its last event.
    *sink << engine::jsonfile::Line(line) << std::endl;
    // Stays set until the trace is reopened, redirected or closed.
    if (!*sink) failed = true;
}

void GameTrace::State(GameState state) { Emit("state", {{"state", GameStateName(state)}}); }
