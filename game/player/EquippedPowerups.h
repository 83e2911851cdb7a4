// SPDX-License-Identifier: MIT
#pragma once
// The power-ups equipped in the store: applied at the start of a run (more shots, a shield, a
// head start or a one-crystal charge), and one unit of each used up at its end.
#include <string>

class PlayerManager;

class EquippedPowerups {
public:
    static inline const std::string kNoPowerup = "no_powerup";

    explicit EquippedPowerups(PlayerManager& pilot) : pilot_(pilot) {}

    void LoadPowerups();
    // Each applies its category's equipped item and returns its identifier, or kNoPowerup.
    std::string LoadAttackPowerup();
    std::string LoadDefensePowerup();
    std::string LoadMiscPowerup();
    void UnLoadPowerups();

private:
    PlayerManager& pilot_;
};
