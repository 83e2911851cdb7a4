// SPDX-License-Identifier: MIT
#pragma once
// The yellow crystal: one unit of the store currency, counted at game over. Pooled.
#include "game/pickups/BasePowerup.h"

class Star : public BasePowerup {
public:
    engine::Sequence Activate() override;
    engine::Sequence Deactivate() override;
};
