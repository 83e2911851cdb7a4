// SPDX-License-Identifier: MIT
#include "engine/Random.h"

#include <algorithm>
#include <sstream>

namespace engine {

Random::Random(std::uint64_t seed) : bits_(seed) {}

void Random::Seed(std::uint64_t seed) { bits_.seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Draws below 2^64 mod span would make the low values a little likelier; skip them.
    const std::uint64_t skip = (0 - span) % span;
    std::uint64_t draw = bits_();
    while (draw < skip) draw = bits_();
    return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float a, float b) {
    // 53 random bits over 2^53 - 1 reach both 0 and 1 exactly. The blend runs in double so
    // that even the widest float range does not overflow.
    const double u = static_cast<double>(bits_() >> 11) / static_cast<double>((std::uint64_t{1} << 53) - 1);
    const double value = static_cast<double>(a) + u * (static_cast<double>(b) - static_cast<double>(a));
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return static_cast<float>(std::clamp(value, lo, hi));
}

Vec3 Random::InsideUnitSphere() {
    // Rejection from the enclosing cube keeps the points uniform over the ball; about half
    // of the draws are kept.
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

std::string Random::State() const {
    std::ostringstream out;
    out << bits_;
    return out.str();
}

bool Random::SetState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 bits;
    in >> bits;
    if (in.fail()) return false;
    bits_ = bits;
    return true;
}

}  // namespace engine
