// SPDX-License-Identifier: MIT
#pragma once
// Marks the shot origin of an extra cannon: its forward direction is the laser's.
#include "engine/Component.h"

class CannonShoot : public engine::Component {};
