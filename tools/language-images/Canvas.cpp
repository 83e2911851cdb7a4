#include "tools/language-images/Canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from (px, py) to a rounded rectangle: negative inside.
float RoundedRectDistance(float px, float py, PixelRect r, float radius) {
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    radius = std::min({radius, hx, hy});
    float qx = std::abs(px - (r.x + hx)) - (hx - radius);
    float qy = std::abs(py - (r.y + hy)) - (hy - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    SDL_FillRect(surface, nullptr, 0);
}

Canvas::~Canvas() { SDL_FreeSurface(surface); }

void Canvas::Blend(int x, int y, engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    float sa = color.a * Clamp01(coverage);
    if (sa <= 0) return;
    auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    float da = px[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    auto channel = [&](int i, float s) {
        float d = px[i] / 255.0f;
        px[i] = static_cast<Uint8>(std::lround((s * sa + d * da * (1 - sa)) / oa * 255));
    };
    channel(0, color.r);
    channel(1, color.g);
    channel(2, color.b);
    px[3] = static_cast<Uint8>(std::lround(oa * 255));
}

void Canvas::FillRoundedRect(PixelRect r, float radius, engine::Color color) {
    for (int y = std::max(r.y - 1, 0); y <= std::min(r.y + r.h, surface->h - 1); ++y)
        for (int x = std::max(r.x - 1, 0); x <= std::min(r.x + r.w, surface->w - 1); ++x)
            Blend(x, y, color, 0.5f - RoundedRectDistance(x + 0.5f, y + 0.5f, r, radius));
}

void Canvas::Panel(PixelRect r, float radius, float border, engine::Color fill, engine::Color edge) {
    FillRoundedRect(r, radius, edge);
    int b = static_cast<int>(border);
    FillRoundedRect({r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b}, std::max(radius - border, 0.0f), fill);
}

void Canvas::FillDiamond(PixelRect r, engine::Color color) {
    float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f, hx = r.w * 0.5f, hy = r.h * 0.5f;
    float scale = std::min(hx, hy);  // turns the shape's measure into pixels at the edge
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            float d = (std::abs(x + 0.5f - cx) / hx + std::abs(y + 0.5f - cy) / hy - 1) * scale;
            Blend(x, y, color, 0.5f - d);
        }
}

void Canvas::Compose(const SDL_Surface& source, int x0, int y0) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&source), SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    for (int y = 0; y < src->h; ++y)
        for (int x = 0; x < src->w; ++x) {
            const auto* p = static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * 4;
            Blend(x0 + x, y0 + y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, p[3] / 255.0f);
        }
    SDL_FreeSurface(src);
}

bool Canvas::SavePng(const std::string& file) const { return IMG_SavePNG(surface, file.c_str()) == 0; }
