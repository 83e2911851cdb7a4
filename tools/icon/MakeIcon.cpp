// Draws the game's application icon at the sizes a desktop theme wants: the pilot rising on
// its flame between two laser emitters, over the shaft's night blue. Every shape is a distance
// field sampled 4x4 per pixel, so each size is drawn afresh (no scaling blur) and the output is
// the same on every machine.
//   voltrix_icon OUTPUT_DIR SIZE...   writes OUTPUT_DIR/SIZExSIZE/apps/voltrix.png
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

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

// The icon in unit coordinates (0..1, y down): the colour at one sample point.
Rgba Sample(float x, float y) {
    const Rgba clear{0, 0, 0, 0};
    const Rgba night{0.03f, 0.04f, 0.10f, 1}, shaft{0.08f, 0.10f, 0.22f, 1};
    const Rgba cyan{0.20f, 0.85f, 1.00f, 1}, laser{1.0f, 0.18f, 0.30f, 1};
    const Rgba yellow{1.00f, 0.84f, 0.20f, 1}, white{0.92f, 0.95f, 1.00f, 1};
    if (Box(x, y, 0.5f, 0.5f, 0.47f, 0.47f, 0.12f) > 0) return clear;
    Rgba c = night;
    if (std::fabs(x - 0.5f) < 0.26f) c = shaft;
    // The laser across the shaft, with its glow, and the two emitters at the edges.
    float beam = std::fabs(y - 0.30f);
    if (beam < 0.05f) c = Over({laser.r, laser.g, laser.b, 0.35f * (1 - beam / 0.05f)}, c);
    if (beam < 0.012f) c = laser;
    for (float ex : {0.11f, 0.89f})
        if (Box(x, y, ex, 0.30f, 0.05f, 0.06f, 0.02f) < 0) c = cyan;
    // The pilot: flame, jet pack, body and helmet with its visor.
    if (Flame(x, y, 0.5f, 0.70f, 0.92f, 0.075f) < 0) c = yellow;
    if (Flame(x, y, 0.5f, 0.70f, 0.84f, 0.035f) < 0) c = white;
    if (Box(x, y, 0.5f, 0.62f, 0.11f, 0.09f, 0.03f) < 0) c = cyan;
    if (Box(x, y, 0.5f, 0.56f, 0.075f, 0.10f, 0.05f) < 0) c = white;
    if (Circle(x, y, 0.5f, 0.42f, 0.075f) < 0) c = white;
    if (Box(x, y, 0.515f, 0.42f, 0.045f, 0.022f, 0.02f) < 0) c = night;
    return c;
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
