/*
 * Writes prefixed warnings to a borrowed stream, which must outlive its use as sink.
 */
#include "engine/Log.h"

#include <iostream>

namespace engine {

namespace {
std::ostream* sink = nullptr;
}

void Log::Warning(std::string_view message) { (sink ? *sink : std::cerr) << "warning: " << message << '\n'; }

void Log::SetSink(std::ostream* out) { sink = out; }

}  // namespace engine
