// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The interface sound clips, in the order the clip table holds them.
enum class GUISfx : int32_t {
    DialogClose = 0,
    DialogPopup = 1,
    ItemBuy = 2,
    ItemEquip = 3,
    ItemUnequip = 4,
    MenuSelect = 5,
    FreeCrystals = 6,
};
