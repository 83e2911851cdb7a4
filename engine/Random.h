// SPDX-License-Identifier: MIT
#pragma once
// A source of randomness; each engine context holds the one its game draws from. The same
// seed gives the same numbers on every run:
// the mapping from raw bits to ranges is our own, not the standard library's distributions,
// whose results differ between library versions.
#include <cstdint>
#include <random>
#include <string>

#include "engine/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);
    void Seed(std::uint64_t seed);

    // An integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // A float in [a, b], both ends included (in [b, a] when b < a).
    float Range(float a, float b);
    // A point whose length is at most 1, uniform over the ball.
    Vec3 InsideUnitSphere();

    // The source's whole state as text, and back: a source given another's state draws what
    // that one would have drawn next. False (and the state unchanged) for a text that is not one.
    std::string State() const;
    bool SetState(const std::string& text);

private:
    std::mt19937_64 bits_;
};

}  // namespace engine
