// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The gameplay sound clips, in the order the clip table holds them.
enum class GameplaySfx : int32_t {
    CannonExplosion1 = 0,
    CannonExplosion2 = 1,
    CannonExplosion3 = 2,
    CannonLightsUp = 3,
    CannonMovement = 4,
    CannonRetreat = 5,
    CannonShot = 6,
    CrystalAppears = 7,
    CrystalGlow = 8,
    CrystalTaken = 9,
    JetpackEnd = 10,
    JetpackLong = 11,
    JetPackReversed = 12,
    JetpackShort = 13,
    LaunchExplosion = 14,
    ReversedGravity = 15,
    RobotArmsUp = 16,
    RobotPreShot = 17,
    RobotShot = 18,
    RobotTryThis = 19,
    ShieldGlow = 20,
    ShieldHit = 21,
};
