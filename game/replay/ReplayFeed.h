// SPDX-License-Identifier: MIT
#pragma once
// Plays a replay's input back: before each frame, the input that came in before it in the run
// (touches, keys, the run's control scheme), and that frame's lengths for the frame loop.
#include <cstddef>
#include <filesystem>
#include <iosfwd>

#include "game/replay/Replay.h"

namespace engine {
class Preferences;
struct Context;
}  // namespace engine

class ReplayFeed {
public:
    explicit ReplayFeed(const Replay& replay) : replay_(replay) {}
    bool Finished() const { return next_ >= replay_.frames.size(); }
    std::size_t FramesPlayed() const { return next_; }
    // Feeds the next frame's input and returns the frame; only while not Finished().
    const ReplayFrame& Next();

private:
    const Replay& replay_;
    std::size_t next_ = 0;
};

// Puts the game where the run's scene opened: the clocks, the random source, the player's
// data (into `preferences` and the inventory, which opens on `inventoryFile` of a folder of
// the replay's own, never the player's).
void ResumeAt(const ReplayStart& start, engine::Preferences& preferences, engine::Context& context,
              const std::filesystem::path& inventoryFile, std::ostream& log);
