// SPDX-License-Identifier: MIT
#pragma once
// Marks the two glow lights of an extra cannon.
#include "engine/Component.h"

class EngageLight : public engine::Component {};
