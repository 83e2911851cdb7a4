// SPDX-License-Identifier: MIT
#pragma once
// A second-order Butterworth high-pass (by the bilinear transform): takes DC and what lies under
// its corner out of one channel.
#include <cmath>

namespace engine {

class HighPass {
public:
    HighPass(double hz, int rate) {
        const double k = std::tan(3.14159265358979323846 * hz / rate), q = std::sqrt(0.5);
        const double a0 = 1 + k / q + k * k;
        b0_ = 1 / a0;
        a1_ = 2 * (k * k - 1) / a0;
        a2_ = (1 - k / q + k * k) / a0;
    }
    float operator()(float x) {
        const double y = b0_ * (x - 2 * x1_ + x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double b0_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
