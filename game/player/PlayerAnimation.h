// SPDX-License-Identifier: MIT
#pragma once
// The pilot's animation triggers. The animator's trigger is the value's name, exactly as
// written: renaming one silently breaks that animation.
#include <cstdint>
#include <string_view>

enum class PlayerAnimation : int32_t {
    Dying = 0,
    FlyingArmUp = 1,
    FlyingArmDown = 2,
    Idle = 3,
    Shooting = 4,
};

constexpr std::string_view PlayerAnimationName(PlayerAnimation animation) {
    switch (animation) {
        case PlayerAnimation::Dying: return "Dying";
        case PlayerAnimation::FlyingArmUp: return "FlyingArmUp";
        case PlayerAnimation::FlyingArmDown: return "FlyingArmDown";
        case PlayerAnimation::Idle: return "Idle";
        case PlayerAnimation::Shooting: return "Shooting";
    }
    return "";
}
