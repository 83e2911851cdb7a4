// SPDX-License-Identifier: MIT
#pragma once
// The engine's log: warnings about a scene's setup, one line each. They go to the context's log
// stream, standard error when it names none.
#include <string_view>

namespace engine {

struct Context;

class Log {
public:
    static void Warning(const Context& context, std::string_view message);
};

}  // namespace engine
