// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// Loadable scenes by build index.
enum class Level : int32_t { Game = 0 };
