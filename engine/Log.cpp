// SPDX-License-Identifier: MIT
#include "engine/Log.h"

#include <iostream>

#include "engine/Context.h"

namespace engine {

// Writes the message as one "warning: " line; the '\n' does not itself flush the stream.
void Log::Warning(const Context& context, std::string_view message) {
    (context.log ? *context.log : std::cerr) << "warning: " << message << '\n';
}

}  // namespace engine
