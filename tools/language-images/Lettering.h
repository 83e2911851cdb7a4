// SPDX-License-Identifier: MIT
#pragma once
// Words lettered into a box of a canvas: one font file, set at the largest size (down to a
// floor) at which the words fit the box, broken into centred lines at spaces, or between any two
// characters for scripts written without spaces, and drawn over an outline of their own.
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "engine/Math.h"
#include "tools/language-images/Canvas.h"

struct LetteringStyle {
    engine::Color fill;
    engine::Color outline;
    float outlineShare = 0;  // outline width as a share of the font size
    int largestSize = 80;
    int smallestSize = 24;
};

class Lettering {
public:
    // `emboldened`: the face's glyphs drawn heavier than the file draws them, for a face that
    // has no bold of its own.
    Lettering(const std::string& fontFile, bool emboldened);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool IsOpen() const { return font != nullptr; }
    // False when the words do not fit the box even at the smallest size; nothing is drawn then.
    bool Draw(Canvas& canvas, PixelRect box, std::string_view words, const LetteringStyle& style);

private:
    std::vector<std::string> BreakIntoLines(std::string_view words, int width) const;
    int Width(const std::string& line) const;
    void DrawLine(Canvas& canvas, const std::string& line, int centreX, int top, const LetteringStyle& style,
                  int outline);
    TTF_Font* font = nullptr;
};
