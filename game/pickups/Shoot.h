// SPDX-License-Identifier: MIT
#pragma once
// The blue crystal: one unit of shot energy.
#include "game/pickups/BasePowerup.h"

class Shoot : public BasePowerup {
public:
    engine::Sequence Activate() override;
    engine::Sequence Deactivate() override;
};
