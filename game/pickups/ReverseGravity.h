// SPDX-License-Identifier: MIT
#pragma once
// The red crystal: the pilot hangs frozen for a second (the second half in slow motion), then
// gravity points up until 0.5 s after Deactivate begins: 5.5 s of game time in all.
#include "game/pickups/BasePowerup.h"

class ReverseGravity : public BasePowerup {
public:
    engine::Sequence Activate() override;
    engine::Sequence Deactivate() override;
};
