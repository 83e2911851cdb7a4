#pragma once
// The engine's log: warnings about a scene's setup, one line each. They go to standard error
// unless the program (or a test) names another stream.
#include <iosfwd>
#include <string_view>

namespace engine {

class Log {
public:
    static void Warning(std::string_view message);
    // nullptr: back to standard error.
    static void SetSink(std::ostream* sink);
};

}  // namespace engine
