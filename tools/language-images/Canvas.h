// SPDX-License-Identifier: MIT
#pragma once
// A picture being drawn: straight-alpha RGBA pixels with anti-aliased shapes and text laid over
// them, saved as a PNG.
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Math.h"

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Point {
    float x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }

    void FillRoundedRect(PixelRect r, float radius, engine::Color color);
    // A rounded frame `border` pixels wide around a filled inside.
    void Panel(PixelRect r, float radius, float border, engine::Color fill, engine::Color edge);
    // A rounded frame `border` pixels wide with nothing inside: what lies below shows through.
    void Frame(PixelRect r, float radius, float border, engine::Color edge);
    // The interface's one frame (scenes/SceneStyle.h): its rim, its fill (or `fill`) and the
    // light over the top of the fill.
    void FramedPanel(PixelRect r, float radius);
    void FramedPanel(PixelRect r, float radius, engine::Color fill);
    void FillCircle(Point centre, float radius, engine::Color color);
    // A convex polygon, its corners in either turning order.
    void FillConvex(const std::vector<Point>& corners, engine::Color color);
    // Lays `source` over the canvas with its top-left corner at (x, y).
    void Compose(const SDL_Surface& source, int x, int y);
    // Lays `color` over one pixel, `coverage` of it (0 to 1); outside the canvas, nothing.
    void Blend(int x, int y, engine::Color color, float coverage);

    bool SavePng(const std::string& file) const;

private:
    SDL_Surface* surface;
};
