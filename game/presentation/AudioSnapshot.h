// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The values index AudioManager's snapshot names, so keep both in step.
enum class AudioSnapshot : int32_t { Unpaused = 0, Paused = 1 };
