// SPDX-License-Identifier: MIT
#include "tools/language-images/LitLogo.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Color;

constexpr Color kGlow{0.20f, 0.85f, 1.00f, 1};
constexpr Color kRim{0.02f, 0.05f, 0.14f, 1};
constexpr Color kHighTop{0.95f, 0.99f, 1.00f, 1};  // the letters' upper half, from its top
constexpr Color kHighLow{0.50f, 0.90f, 1.00f, 1};  // down to the middle
constexpr Color kDeepTop{0.04f, 0.30f, 0.72f, 1};  // the lower half, from the middle
constexpr Color kDeepLow{0.22f, 0.78f, 1.00f, 1};  // down to the foot, lit again from below
constexpr float kRimShare = 0.045f;                // of the size
constexpr float kGlowShare = 0.12f;
constexpr float kGlowStrength = 0.75f;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage, 0 to 1, of a canvas-sized picture.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    Mask(int width, int height) : w(width), h(height), a(static_cast<size_t>(width * height)) {}
    float& At(int x, int y) { return a[static_cast<size_t>(y * w + x)]; }
};

// The surface's alpha laid into the mask with its top-left corner at (x0, y0).
void Stamp(Mask& m, SDL_Surface* s, int x0, int y0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (x0 + x < m.w && y0 + y < m.h)
                m.At(x0 + x, y0 + y) = static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] / 255.0f;
    SDL_FreeSurface(rgba);
}

// Three box blurs in each direction: close to a Gaussian of about the radius.
Mask Blurred(Mask m, int radius) {
    for (int pass = 0; pass < 3; ++pass)
        for (int axis = 0; axis < 2; ++axis) {
            Mask out(m.w, m.h);
            const int lines = axis == 0 ? m.h : m.w, length = axis == 0 ? m.w : m.h;
            for (int line = 0; line < lines; ++line) {
                auto at = [&](Mask& k, int i) -> float& { return axis == 0 ? k.At(i, line) : k.At(line, i); };
                float sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += i >= 0 && i < length ? at(m, i) : 0;
                for (int i = 0; i < length; ++i) {
                    at(out, i) = sum / static_cast<float>(2 * radius + 1);
                    const int enter = i + radius + 1, leave = i - radius;
                    if (enter < length) sum += at(m, enter);
                    if (leave >= 0) sum -= at(m, leave);
                }
            }
            m = std::move(out);
        }
    return m;
}

// The rows the letters' ink spans.
std::pair<int, int> InkRows(Mask& m) {
    int top = m.h, bottom = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.At(x, y) > 0.5f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, std::max(bottom, top + 1)};
}

Color MetalAt(float t) {
    return t < 0.5f ? Mix(kHighTop, kHighLow, t / 0.5f) : Mix(kDeepTop, kDeepLow, (t - 0.5f) / 0.5f);
}

}  // namespace

std::unique_ptr<Canvas> LitLogo(const std::string& fontFile, std::string_view word, int size) {
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
    if (!font) return nullptr;
    const std::string text(word);
    const int rim = std::max(1, static_cast<int>(size * kRimShare)), glow = static_cast<int>(size * kGlowShare);
    SDL_Surface* letters = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    TTF_SetFontOutline(font, rim);
    SDL_Surface* rimmed = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    TTF_CloseFont(font);
    std::unique_ptr<Canvas> canvas;
    if (letters && rimmed) {
        const int pad = 2 * glow, w = rimmed->w + 2 * pad, h = rimmed->h + 2 * pad;
        Mask fill(w, h), edge(w, h);
        Stamp(fill, letters, pad + rim, pad + rim);
        Stamp(edge, rimmed, pad, pad);
        const Mask halo = Blurred(edge, glow / 2);
        const auto [top, bottom] = InkRows(fill);
        // Cut to the ink and its glow: a line's room above capitals and below the baseline is empty.
        const int first = std::max(0, top - rim - pad), last = std::min(h, bottom + rim + pad);
        canvas = std::make_unique<Canvas>(w, last - first);
        for (int y = first; y < last; ++y) {
            const float t = std::clamp(static_cast<float>(y - top) / static_cast<float>(bottom - top), 0.0f, 1.0f);
            const Color metal = MetalAt(t);
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y * w + x);
                canvas->Blend(x, y - first, kGlow, halo.a[i] * kGlowStrength);
                canvas->Blend(x, y - first, kRim, edge.a[i]);
                canvas->Blend(x, y - first, metal, fill.a[i]);
            }
        }
    }
    SDL_FreeSurface(letters);
    SDL_FreeSurface(rimmed);
    return canvas;
}
