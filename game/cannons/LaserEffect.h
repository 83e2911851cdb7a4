// SPDX-License-Identifier: MIT
#pragma once
// Marks the two laser effects of an extra cannon.
#include "engine/Component.h"

class LaserEffect : public engine::Component {};
