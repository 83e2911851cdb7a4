// SPDX-License-Identifier: MIT
#include "tools/language-images/Canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "scenes/SceneStyle.h"

namespace {

// Shapes are drawn by measuring how far each nearby pixel's centre lies from the outline, and
// turning that signed distance into a coverage of 0.5 minus the distance, clamped to 0 to 1.
// Panels, frames and circles use the rounded rectangle's distance, polygons the distances to their
// edges' lines. All of them, and composed surfaces too, end in Blend, which clips to the canvas
// and mixes into the one SDL surface, so later calls lie over earlier ones.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from (px, py) to a rounded rectangle: negative inside.
float RoundedRectDistance(float px, float py, PixelRect r, float radius) {
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // A radius above half the shorter side is cut to it: 30 on a 20 by 10 box becomes 5.
    radius = std::min({radius, hx, hy});
    float qx = std::abs(px - (r.x + hx)) - (hx - radius);
    float qy = std::abs(py - (r.y + hy)) - (hy - radius);
    // Near a corner both parts count, beside a straight side only one. For a 20 by 10 box at the
    // origin with radius 4, the point (20.5, 5) has qx 4.5 and qy -1, which gives 4.5 - 4 = 0.5.
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    // Transparent black, on which a first Blend stores its colour undimmed.
    SDL_FillRect(surface, nullptr, 0);
}

Canvas::~Canvas() { SDL_FreeSurface(surface); }

void Canvas::Blend(int x, int y, engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    float sa = color.a * Clamp01(coverage);
    if (sa <= 0) return;
    auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    float da = px[3] / 255.0f;
    // Source over destination in straight alpha: colours are weighted by their alphas, then
    // divided by the resulting alpha, which is at least sa and so not zero. Opaque white at half
    // coverage on an empty pixel keeps 255 in its channels and gets alpha 128.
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
    // The loops reach one pixel past each side for the soft edge. On a straight side the last
    // centre inside lies at -0.5 and gets full coverage, the first outside at 0.5 and gets none.
    for (int y = std::max(r.y - 1, 0); y <= std::min(r.y + r.h, surface->h - 1); ++y)
        for (int x = std::max(r.x - 1, 0); x <= std::min(r.x + r.w, surface->w - 1); ++x)
            Blend(x, y, color, 0.5f - RoundedRectDistance(x + 0.5f, y + 0.5f, r, radius));
}

void Canvas::Panel(PixelRect r, float radius, float border, engine::Color fill, engine::Color edge) {
    // The edge colour covers the whole shape, so a translucent fill laid over it is tinted by it;
    // Frame paints the ring alone.
    FillRoundedRect(r, radius, edge);
    int b = static_cast<int>(border);
    FillRoundedRect({r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b}, std::max(radius - border, 0.0f), fill);
}

void Canvas::Frame(PixelRect r, float radius, float border, engine::Color edge) {
    const int b = static_cast<int>(border);
    const PixelRect inner{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
    const float innerRadius = std::max(radius - border, 0.0f);
    for (int y = std::max(r.y - 1, 0); y <= std::min(r.y + r.h, surface->h - 1); ++y)
        for (int x = std::max(r.x - 1, 0); x <= std::min(r.x + r.w, surface->w - 1); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float inside = Clamp01(0.5f - RoundedRectDistance(px, py, r, radius));
            // One minus the inner shape's coverage, so the product below is left only between the
            // two outlines.
            const float outsideInner = Clamp01(0.5f + RoundedRectDistance(px, py, inner, innerRadius));
            Blend(x, y, edge, inside * outsideInner);
        }
}

void Canvas::FramedPanel(PixelRect r, float radius) { FramedPanel(r, radius, style::kFrameFill); }

void Canvas::FramedPanel(PixelRect r, float radius, engine::Color fill) {
    const float rim = style::kFrameRimWidth;
    Panel(r, radius, rim, fill, style::kFrameRim);
    const int b = static_cast<int>(rim);
    const PixelRect inside{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
    const float lit = inside.h * style::kFrameLightShare, round = std::max(radius - rim, 0.0f);
    for (int y = inside.y; y < inside.y + static_cast<int>(lit); ++y) {
        // Fades down the rows: with lit at 10 they get 1, 0.9 and so on to 0.1. A lit below 1
        // gives no rows, so it is never divided by.
        const float fade = 1 - static_cast<float>(y - inside.y) / lit;
        for (int x = inside.x; x < inside.x + inside.w; ++x)
            Blend(x, y, {1, 1, 1, style::kFrameLight * fade},
                  0.5f - RoundedRectDistance(x + 0.5f, y + 0.5f, inside, round));
    }
}

void Canvas::FillCircle(Point c, float radius, engine::Color color) {
    int r = static_cast<int>(std::ceil(radius));
    FillRoundedRect({static_cast<int>(c.x) - r, static_cast<int>(c.y) - r, 2 * r, 2 * r}, radius, color);
}

void Canvas::FillConvex(const std::vector<Point>& corners, engine::Color color) {
    if (corners.size() < 3) return;
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Twice the signed area tells which side of each edge is inside.
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Flips the edge distances for corners listed the other way round, so that inside is negative
    // in both cases.
    float inside = area > 0 ? 1.0f : -1.0f;
    for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; ++y)
        for (int x = static_cast<int>(minX) - 1; x <= static_cast<int>(maxX) + 1; ++x) {
            // The largest distance over the edges decides: a pixel is inside only when it is
            // inside every edge, which holds for convex shapes alone.
            float px = x + 0.5f, py = y + 0.5f, distance = -1e9f;
            for (size_t i = 0; i < corners.size(); ++i) {
                const Point& a = corners[i];
                const Point& b = corners[(i + 1) % corners.size()];
                float ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
                // A repeated corner makes an edge without length, which would divide by zero.
                if (length == 0) continue;
                // Outward distance from the edge's line.
                distance = std::max(distance, inside * ((px - a.x) * ey - (py - a.y) * ex) / length);
            }
            Blend(x, y, color, 0.5f - distance);
        }
}

void Canvas::Compose(const SDL_Surface& source, int x0, int y0) {
    // Converted to a copy with a known byte order, which is freed below; if that fails, the canvas
    // stays as it was.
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
