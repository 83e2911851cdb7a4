// SPDX-License-Identifier: MIT
#pragma once
// The interface's images that carry words: each image element, the sprite slot it shows and
// the slot's path inside a language folder ("Language-" + language name + path + ".png").
// The game loads them by this list and the build letters them from the same list.
#include <span>
#include <string_view>

struct LanguageImageSlot {
    std::string_view element;
    std::string_view slot;
    // Empty for the continue logo, which shows the game-over logo's sprite.
    std::string_view path;
};

// In the order the sprites are put into their elements.
std::span<const LanguageImageSlot> LanguageImageSlots();
