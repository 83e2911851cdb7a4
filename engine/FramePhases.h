// SPDX-License-Identifier: MIT
#pragma once
// How long each phase of a frame took, kept over a window of frames (their mean and the
// slowest frame whole), so a trace can say where a slow frame's time went. Timing is off until
// switched on: a run that writes no trace reads no clock for it.
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace engine {

enum class FramePhase {
    Steer,       // a scripted thumb moves (the host's)
    Input,       // the platform's events, then the frame's touches and keys are taken
    Start,       // scene loads, Start calls
    Route,       // the interface takes the touches it is under
    FixedSteps,  // FixedUpdate and physics, as many steps as game time asks
    Update,
    Sequences,
    LateUpdate,
    Destroy,
    Commit,  // the stores write what the frame changed
    Audio,
    Render,   // the draw list filled from the scene and the interface
    Present,  // the painter draws the list
};
constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::Present) + 1;
// The names a trace writes them by, in the order a frame runs them.
std::string_view FramePhaseName(FramePhase phase);

class FramePhases {
public:
    using Seconds = std::array<double, kFramePhaseCount>;

    void SetTiming(bool on) { timing_ = on; }
    bool Timing() const { return timing_; }

    void BeginFrame() {
        if (timing_) lap_ = Clock::now();
    }
    // `phase` ran from the end of the one before (or the frame's start) until now.
    void End(FramePhase phase) {
        if (!timing_) return;
        const Clock::time_point now = Clock::now();
        frame_[static_cast<std::size_t>(phase)] = std::chrono::duration<double>(now - lap_).count();
        lap_ = now;
    }
    // Adds the frame to the window: its phases to the sums, and the frame whole if it is the
    // slowest so far.
    void EndFrame(std::uint64_t frameNumber);

    const Seconds& LastFrame() const { return frame_; }
    int Frames() const { return frames_; }
    Seconds Mean() const;
    const Seconds& Slowest() const { return slowest_; }
    std::uint64_t SlowestFrame() const { return slowestFrame_; }
    // Starts a new window of frames.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;
    static double Total(const Seconds& phases);

    bool timing_ = false;
    Clock::time_point lap_{};
    Seconds frame_{};
    Seconds sums_{};
    Seconds slowest_{};
    double slowestTotal_ = -1;
    std::uint64_t slowestFrame_ = 0;
    int frames_ = 0;
};

}  // namespace engine
