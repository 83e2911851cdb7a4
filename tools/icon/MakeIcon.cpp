// SPDX-License-Identifier: MIT
// Draws the game's application icon at the sizes a desktop theme wants, and scalable: the pilot
// rising on its flame between two laser emitters, over the shaft's night blue. The icon is one
// list of shapes; for a PNG every shape is a distance field sampled 4x4 per pixel, so each size
// is drawn afresh (no scaling blur), and the SVG writes the same shapes as its elements. The
// output is the same on every machine.
//   voltrix_icon OUTPUT_DIR SIZE...   writes OUTPUT_DIR/SIZExSIZE/apps/voltrix.png and
//                                     OUTPUT_DIR/scalable/apps/voltrix.svg
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Over(Rgba top, Rgba under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Flame: a drop pointing down, wide at the nozzle.
float Flame(float x, float y, float cx, float top, float bottom, float halfWidth) {
    if (y < top || y > bottom) return 1;
    float t = (y - top) / (bottom - top);
    float w = halfWidth * (1 - t * t);
    return std::fabs(x - cx) - w;
}

// One shape of the icon in unit coordinates (0..1, y down), painted over those before it.
struct Shape {
    enum Kind { kBox, kCircle, kFlame, kBand, kGlow } kind;
    float x, y, w, h, r;  // box: centre, half sizes, corner radius; circle: centre, r; flame:
                          // centre x, top y, bottom y (h), half width (w); band and glow: the
                          // columns |x - x| < w, or the rows |y - y| < h
    Rgba colour;
};

const Rgba kNight{0.03f, 0.04f, 0.10f, 1};

// The whole icon: the rounded square of night, the shaft, the laser with its glow and emitters,
// then the pilot: flame, jet pack, body, helmet and visor.
const std::vector<Shape>& Icon() {
    const Rgba shaft{0.08f, 0.10f, 0.22f, 1};
    const Rgba cyan{0.20f, 0.85f, 1.00f, 1}, laser{1.0f, 0.18f, 0.30f, 1};
    const Rgba yellow{1.00f, 0.84f, 0.20f, 1}, white{0.92f, 0.95f, 1.00f, 1};
    static const std::vector<Shape> shapes = {
        {Shape::kBox, 0.5f, 0.5f, 0.47f, 0.47f, 0.12f, kNight},
        {Shape::kBand, 0.5f, 0, 0.26f, 0, 0, shaft},
        {Shape::kGlow, 0, 0.30f, 0, 0.05f, 0, {laser.r, laser.g, laser.b, 0.35f}},
        {Shape::kBand, 0, 0.30f, 0, 0.012f, 0, laser},
        {Shape::kBox, 0.11f, 0.30f, 0.05f, 0.06f, 0.02f, cyan},
        {Shape::kBox, 0.89f, 0.30f, 0.05f, 0.06f, 0.02f, cyan},
        {Shape::kFlame, 0.5f, 0.70f, 0.075f, 0.92f, 0, yellow},
        {Shape::kFlame, 0.5f, 0.70f, 0.035f, 0.84f, 0, white},
        {Shape::kBox, 0.5f, 0.62f, 0.11f, 0.09f, 0.03f, cyan},
        {Shape::kBox, 0.5f, 0.56f, 0.075f, 0.10f, 0.05f, white},
        {Shape::kCircle, 0.5f, 0.42f, 0.075f, 0, 0, white},
        {Shape::kBox, 0.515f, 0.42f, 0.045f, 0.022f, 0.02f, kNight},
    };
    return shapes;
}

// How far inside the band or glow (0 on its middle line, 1 at its edge), above 1 outside.
float BandDepth(const Shape& s, float x, float y) {
    return s.w > 0 ? std::fabs(x - s.x) / s.w : std::fabs(y - s.y) / s.h;
}

// The colour at one sample point: the first shape (the rounded square) clips the rest.
Rgba Sample(float x, float y) {
    const auto& shapes = Icon();
    Rgba c{0, 0, 0, 0};
    for (const Shape& s : shapes) {
        bool inside = false;
        switch (s.kind) {
            case Shape::kBox: inside = Box(x, y, s.x, s.y, s.w, s.h, s.r) < 0; break;
            case Shape::kCircle: inside = Circle(x, y, s.x, s.y, s.w) < 0; break;
            case Shape::kFlame: inside = Flame(x, y, s.x, s.y, s.h, s.w) < 0; break;
            case Shape::kBand: inside = BandDepth(s, x, y) < 1; break;
            case Shape::kGlow:
                if (float depth = BandDepth(s, x, y); depth < 1)
                    c = Over({s.colour.r, s.colour.g, s.colour.b, s.colour.a * (1 - depth)}, c);
                break;
        }
        if (&s == &shapes.front() && !inside) return c;
        if (inside) c = s.colour;
    }
    return c;
}

std::string SvgColour(Rgba c) {
    char text[8];
    auto channel = [](float v) { return static_cast<int>(std::lround(255 * v)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// The same shapes as SVG elements on a 1x1 canvas, clipped to the rounded square.
bool WriteSvg(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    const auto& shapes = Icon();
    const Shape& square = shapes.front();
    auto rect = [&](float x, float y, float w, float h, float r, const std::string& fill) {
        out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h << "\" rx=\"" << r
            << "\" fill=\"" << fill << "\"/>\n";
    };
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 1 1\">\n"
        << "<clipPath id=\"icon\"><rect x=\"" << square.x - square.w << "\" y=\"" << square.y - square.h
        << "\" width=\"" << 2 * square.w << "\" height=\"" << 2 * square.h << "\" rx=\"" << square.r
        << "\"/></clipPath>\n<g clip-path=\"url(#icon)\">\n";
    int glows = 0;
    for (const Shape& s : shapes) {
        const std::string fill = SvgColour(s.colour);
        switch (s.kind) {
            case Shape::kBox: rect(s.x - s.w, s.y - s.h, 2 * s.w, 2 * s.h, s.r, fill); break;
            case Shape::kCircle:
                out << "<circle cx=\"" << s.x << "\" cy=\"" << s.y << "\" r=\"" << s.w << "\" fill=\"" << fill
                    << "\"/>\n";
                break;
            case Shape::kFlame:  // x = cx -+ w (1 - t^2) down to the tip: a quadratic curve each side
                out << "<path d=\"M" << s.x - s.w << " " << s.y << "Q" << s.x - s.w << " " << (s.y + s.h) / 2 << " "
                    << s.x << " " << s.h << "Q" << s.x + s.w << " " << (s.y + s.h) / 2 << " " << s.x + s.w << " " << s.y
                    << "Z\" fill=\"" << fill << "\"/>\n";
                break;
            case Shape::kBand:
                if (s.w > 0)
                    rect(s.x - s.w, 0, 2 * s.w, 1, 0, fill);
                else
                    rect(0, s.y - s.h, 1, 2 * s.h, 0, fill);
                break;
            case Shape::kGlow: {
                const std::string id = "glow" + std::to_string(glows++);
                out << "<linearGradient id=\"" << id << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                    << "<stop offset=\"0\" stop-color=\"" << fill << "\" stop-opacity=\"0\"/>"
                    << "<stop offset=\"0.5\" stop-color=\"" << fill << "\" stop-opacity=\"" << s.colour.a << "\"/>"
                    << "<stop offset=\"1\" stop-color=\"" << fill << "\" stop-opacity=\"0\"/></linearGradient>\n";
                rect(0, s.y - s.h, 1, 2 * s.h, 0, "url(#" + id + ")");
                break;
            }
        }
    }
    out << "</g>\n</svg>\n";
    return static_cast<bool>(out);
}

bool WriteIcon(const std::filesystem::path& file, int size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    constexpr int kSamples = 4;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgba s = Sample((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
                    r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
                }
            Uint8* p = pixels + py * surface->pitch + px * 4;
            auto channel = [&](float premultiplied) {
                return static_cast<Uint8>(std::lround(a > 0 ? 255 * premultiplied / a : 0));
            };
            p[0] = channel(r), p[1] = channel(g), p[2] = channel(b);
            p[3] = static_cast<Uint8>(std::lround(255 * a / (kSamples * kSamples)));
        }
    std::filesystem::create_directories(file.parent_path());
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    if (!WriteSvg(out / "scalable" / "apps" / "voltrix.svg")) {
        std::fprintf(stderr, "%s: cannot write the scalable icon\n", argv[0]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "%s: size %s is not between 8 and 1024\n", argv[0], argv[i]);
            return 2;
        }
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        if (!WriteIcon(out / dir / "apps" / "voltrix.png", size)) {
            std::fprintf(stderr, "%s: cannot write the %s icon: %s\n", argv[0], dir.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
