// SPDX-License-Identifier: MIT
#pragma once
// Marks the particle effect a crystal plays when it is collected.
#include "engine/Component.h"

class EffectCollectCrystal : public engine::Component {};
