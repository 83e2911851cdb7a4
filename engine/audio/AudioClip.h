#pragma once
#include <string>

namespace engine {

// A sound file by resource path, with its length in seconds (0 when unknown).
struct AudioClip {
    std::string path;
    float length = 0;
};

}  // namespace engine
