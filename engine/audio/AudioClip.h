// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {

// A sound file by resource path, with its length in seconds (0 when unknown) and its loudness
// as heard (integrated, LUFS; 0 when not stated).
struct AudioClip {
    std::string path;
    float length = 0;
    float lufs = 0;
};

}  // namespace engine
