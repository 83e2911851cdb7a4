// SPDX-License-Identifier: MIT
#pragma once
// Lays texts out the way the window draws them: the font's own metrics through SDL_ttf (which
// needs no window), lines broken inside the text's rectangle and the size shrunk until the
// block fits. Headless, so tests can check that a text fits its element.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/UIElement.h"

namespace engine {

class TextLayout {
public:
    static TextBlock Layout(const Text& text);
    // The same into `best`, with `trial` for the sizes tried: both keep their room between calls,
    // so laying out a changed text again allocates only when it needs more lines or longer ones.
    static void Layout(const Text& text, TextBlock& best, TextBlock& trial);
    static bool Fits(const Text& text) { return Layout(text).fits; }
    // One line's size at a whole pixel size; without a font file for the family, an estimate.
    static Vec2 MeasureLine(const std::string& family, int px, std::string_view line);
    static float LineHeight(const std::string& family, int px);
};

}  // namespace engine
