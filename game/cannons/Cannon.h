// SPDX-License-Identifier: MIT
#pragma once
// Marks the root of the extra cannon that the double patterns deploy; the template
// "Templates/Cannon" is loaded and pooled through it.
#include "engine/Component.h"

class Cannon : public engine::Component {};
