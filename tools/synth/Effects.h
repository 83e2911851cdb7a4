// SPDX-License-Identifier: MIT
#pragma once
// The game's sound effects, one mono clip each, by file name (without the extension).
#include <functional>
#include <string>
#include <vector>

namespace synth {

struct Effect {
    std::string name;
    float seconds;
    bool loops;  // written so that its end runs on into its start
    float lufs;  // its loudness as heard, the level it is mastered to
    std::function<void(std::vector<float>&)> make;
};

const std::vector<Effect>& Effects();

}  // namespace synth
