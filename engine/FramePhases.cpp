// SPDX-License-Identifier: MIT
#include "engine/FramePhases.h"

namespace engine {

// Folds each timed frame into a window of sums and keeps the slowest frame's phases whole, until
// Restart empties the window. The name table is indexed by the enum's value, so its order must
// follow FramePhase.
std::string_view FramePhaseName(FramePhase phase) {
    static constexpr std::array<std::string_view, kFramePhaseCount> kNames{
        "steer",       "input",   "start",  "route", "fixed_steps", "update", "sequences",
        "late_update", "destroy", "commit", "audio", "render",      "present"};
    return kNames[static_cast<std::size_t>(phase)];
}

double FramePhases::Total(const Seconds& phases) {
    double total = 0;
    for (double s : phases) total += s;
    return total;
}

void FramePhases::EndFrame(std::uint64_t frameNumber) {
    if (!timing_) return;
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) sums_[i] += frame_[i];
    ++frames_;
    // On a tie the earlier frame stays the slowest.
    if (const double total = Total(frame_); total > slowestTotal_) {
        slowestTotal_ = total;
        slowest_ = frame_;
        slowestFrame_ = frameNumber;
    }
}

FramePhases::Seconds FramePhases::Mean() const {
    Seconds mean{};
    // An empty window gives all zeros instead of dividing by zero.
    if (frames_ == 0) return mean;
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) mean[i] = sums_[i] / frames_;
    return mean;
}

void FramePhases::Restart() {
    sums_ = {};
    slowest_ = {};
    // Below any real total, so the first frame of the new window is taken even if it measures 0.
    slowestTotal_ = -1;
    slowestFrame_ = 0;
    frames_ = 0;
}

}  // namespace engine
