// SPDX-License-Identifier: MIT
#include "tools/language-images/Lettering.h"

#include <algorithm>
#include <cmath>

namespace {

// Words are fitted by trial: Draw sets a font size, breaks the words into lines at that size,
// measures them, and either draws them or tries a smaller size. The one TTF_Font carries the size
// and outline between these steps, so the size must be set before any measuring, and DrawLine puts
// the outline back to zero for the next one. IsOpen has to be true before Draw is called.
SDL_Color ToSdl(engine::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The length in bytes of the UTF-8 character that starts with `lead`.
size_t CharacterLength(unsigned char lead) {
    // Tested from the highest down, so 0xE6 gives 3 and 0xC3 gives 2. Anything lower counts as one
    // byte, so a walk through the text always moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    // Runs of spaces yield no empty words. After the last word, start becomes size + 1 and ends
    // the loop; empty text passes once and adds nothing.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

// The 64 is only a starting size; Draw sets its own before measuring.
Lettering::Lettering(const std::string& fontFile, bool emboldened) : font(TTF_OpenFont(fontFile.c_str(), 64)) {
    if (font && emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
}

Lettering::~Lettering() {
    if (font) TTF_CloseFont(font);
}

int Lettering::Width(const std::string& line) const {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

std::vector<std::string> Lettering::BreakIntoLines(std::string_view words, int width) const {
    std::vector<std::string> lines;
    std::string line;
    auto add = [&](const std::string& piece, const char* joint) {
        std::string longer = line.empty() ? piece : line + joint + piece;
        // An empty line takes its piece whatever the width, so a single character wider than the
        // box still gets a line; Draw's own width check then rejects that size.
        if (line.empty() || Width(longer) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(line);
            line = piece;
        }
    };
    for (const auto& word : Words(words)) {
        if (Width(word) <= width) {
            add(word, " ");
            continue;
        }
        // Too long for one line by itself: broken between characters, the first piece still
        // following the words before it.
        bool first = true;
        for (size_t i = 0; i < word.size();) {
            size_t n = CharacterLength(static_cast<unsigned char>(word[i]));
            add(word.substr(i, n), first ? " " : "");
            first = false;
            i += n;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void Lettering::DrawLine(Canvas& canvas, const std::string& line, int centreX, int top, const LetteringStyle& style,
                         int outline) {
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.outline))) {
            // The outlined picture is larger by the outline on each side, so it starts that much
            // higher to sit around the fill, which is drawn after it and on top.
            canvas.Compose(*s, centreX - s->w / 2, top - outline);
            SDL_FreeSurface(s);
        }
        TTF_SetFontOutline(font, 0);
    }
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.fill))) {
        canvas.Compose(*s, centreX - s->w / 2, top);
        SDL_FreeSurface(s);
    }
}

bool Lettering::Draw(Canvas& canvas, PixelRect box, std::string_view words, const LetteringStyle& style) {
    // Steps of two, so smallestSize itself is tried only when it differs from largestSize by an
    // even number.
    for (int size = style.largestSize; size >= style.smallestSize; size -= 2) {
        TTF_SetFontSize(font, size);
        int outline = static_cast<int>(std::lround(size * style.outlineShare));
        // Room for the outline on both sides: size 150 with a share of 0.08 has an outline of 12,
        // leaving 836 of a box 860 wide.
        auto lines = BreakIntoLines(words, box.w - 2 * outline);
        int lineHeight = TTF_FontLineSkip(font);
        int height = static_cast<int>(lines.size()) * lineHeight + 2 * outline;
        bool fits = height <= box.h;
        for (const auto& line : lines) fits = fits && Width(line) + 2 * outline <= box.w;
        if (!fits) continue;
        // Centres the block with its outline. In a box 200 high, one line of 100 with an outline
        // of 12 makes 124, so the text starts 50 below the box's top.
        int top = box.y + (box.h - height) / 2 + outline;
        for (const auto& line : lines) {
            DrawLine(canvas, line, box.x + box.w / 2, top, style, outline);
            top += lineHeight;
        }
        return true;
    }
    return false;
}
