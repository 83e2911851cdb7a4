// SPDX-License-Identifier: MIT
#pragma once
// When a blurred backdrop is made again from the view behind it: never while that view is still
// (the one made last is shown again), and at most every few frames while it moves, since a
// blurred picture that follows a moving view a little late shows no difference. A backdrop
// shown again after frames without one is made afresh.
#include <cstddef>
#include <cstdint>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// What `count` commands draw, as one number: equal lists give equal numbers (texts by their
// characters, wherever they are kept), and a list that differs anywhere almost surely not.
std::uint64_t ViewFingerprint(const DrawCommand* commands, std::size_t count, Color clear);

class BackdropSchedule {
public:
    // Frames between two backdrops made while the view keeps moving.
    static constexpr int kMovingInterval = 4;

    // Once for each frame that shows a backdrop, with the fingerprint of the view behind it:
    // whether to make the backdrop again (true) or show the one made last.
    bool Remake(std::uint64_t view);
    // A frame without a backdrop, or the one made last lost: the next is made afresh.
    void Forget() { kept_ = false; }

private:
    bool kept_ = false;
    std::uint64_t keptView_ = 0;
    int framesSinceMade_ = 0;
};

}  // namespace engine
