// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Random.h"
#include "engine/Transform.h"

// Groups static helpers that work only on the transform or random generator passed in, so the
// class holds no changing state of its own.
class ExtensionMethods {
public:
    // Device layout constants, kept for reference; placement works in viewport fractions.
    static constexpr float iPhone4CannonLeft = -8.3f;
    // Left and right values mirror each other around zero for each device, here -8.3 and 8.3.
    static constexpr float iPhone4CannonRight = 8.3f;
    static constexpr float iPhone5CannonRight = 7.0f;
    static constexpr float iPhone5CannonLeft = -7.0f;
    static constexpr float iPadCannonLeft = -9.3f;
    static constexpr float iPadCannonRight = 9.3f;
    static constexpr float iPhone4ScoreTag = -1.0f;
    static constexpr float iPhone5ScoreTag = 0.0f;
    static constexpr float iPadScoreTag = -2.0f;

    static void SetPositionX(engine::Transform& t, float x);
    static void SetPositionY(engine::Transform& t, float y);
    static void SetPositionZ(engine::Transform& t, float z);
    // The draw comes from the caller's generator, so the caller decides which random sequence is
    // used.
    static int GetZeroOrOne(engine::Random& random);
    static float GetRandomNumber(engine::Random& random, float from, float to);
};
