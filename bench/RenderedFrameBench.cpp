// SPDX-License-Identifier: MIT
// The frame a player sees, rendered offscreen with SDL's software renderer (the dummy video
// driver's window), during autopilot play at level 30: the game's whole frame (logic, physics,
// the draw list and the window drawing it), against a bare SDL2 program in the same benchmark
// that draws the same shapes and texts straight from SDL, everything it needs made beforehand.
// "ratio" is the game's frame over the bare one.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/AutopilotPlay.h"
#include "engine/ResourceFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLocator.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

SDL_Color ToSdl(engine::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A bare SDL2 program: the same window size and pixel format, its own software renderer on a
// surface, and a texture ready for every text and image (the game's own image files) before it
// draws.
class BareProgram {
public:
    BareProgram(int w, int h, int logicalW, int logicalH) {
        // The format of the game's window under SDL's dummy video driver.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        TTF_Init();
        font_ = TTF_OpenFont(engine::FontLocator::Find("sans").c_str(), 48);
        logicalW_ = logicalW;
        logicalH_ = logicalH;
    }
    ~BareProgram() {
        for (auto& [text, texture] : texts_) SDL_DestroyTexture(texture);
        for (auto& [name, texture] : images_)
            if (texture) SDL_DestroyTexture(texture);
        if (font_) TTF_CloseFont(font_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ && font_; }
    // Untimed: a texture for every text and image the list holds.
    void Prepare(const engine::DrawList& list) {
        for (const auto& c : list.Commands()) {
            if (c.kind == engine::DrawCommand::Kind::Sprite && !c.text.empty() && !images_.count(c.text)) {
                const std::filesystem::path file = engine::ResourceFolder::Find(std::string(c.text));
                SDL_Texture* t = file.empty() ? nullptr : IMG_LoadTexture(renderer_, file.c_str());
                if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                images_[std::string(c.text)] = t;
            }
            if (c.kind != engine::DrawCommand::Kind::Text || c.text.empty() || texts_.count(c.text)) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font_, c.text.data(), {255, 255, 255, 255}, 0);
            texts_[std::string(c.text)] = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
            if (s) SDL_FreeSurface(s);
        }
    }
    // As the game's painter does: the bars black, the screen filled with the camera's colour.
    void Draw(const engine::DrawList& list, engine::Color background) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Color fill = ToSdl(background);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer_, nullptr);
        for (const auto& c : list.Commands()) Draw(c);
        SDL_RenderPresent(renderer_);
    }

private:
    void Quad(const SDL_FPoint p[4], SDL_Color col) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {p[i], col, {0, 0}};
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuad, 6);
    }
    // A soft shape's falloff, as the game's painter draws it: full colour at the centre or axis,
    // half at 0.3 of the way out, nothing at the rim.
    static SDL_Color Faded(SDL_Color c, float k) { return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * k))}; }
    void SoftEllipse(const SDL_FRect& r, SDL_Color col, int segments) {
        std::vector<SDL_Vertex>& v = softVertices_;
        std::vector<int>& index = softIndices_;
        v.assign(1, {{r.x + r.w / 2, r.y + r.h / 2}, col, {0, 0}});
        index.clear();
        for (int i = 0; i < segments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
            const float dx = r.w / 2 * std::cos(a), dy = r.h / 2 * std::sin(a);
            v.push_back({{v[0].position.x + dx * 0.3f, v[0].position.y + dy * 0.3f}, Faded(col, 0.5f), {0, 0}});
            v.push_back({{v[0].position.x + dx, v[0].position.y + dy}, Faded(col, 0), {0, 0}});
            const int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % segments), nextOut = nextIn + 1;
            index.insert(index.end(), {0, in, nextIn, in, out, nextOut, in, nextOut, nextIn});
        }
        SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                           static_cast<int>(index.size()));
    }
    void SoftLine(const engine::DrawCommand& c, SDL_Color col, float nx, float ny) {
        const std::pair<float, float> lanes[5] = {{-1, 0}, {-0.3f, 0.5f}, {0, 1}, {0.3f, 0.5f}, {1, 0}};
        SDL_Vertex v[10];
        for (int i = 0; i < 5; ++i) {
            const auto [across, k] = lanes[i];
            v[2 * i] = {{c.from.x + nx * across, c.from.y + ny * across}, Faded(col, k), {0, 0}};
            v[2 * i + 1] = {{c.to.x + nx * across, c.to.y + ny * across}, Faded(col, k), {0, 0}};
        }
        static const int kLanes[24] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 9, 6, 9, 8};
        SDL_RenderGeometry(renderer_, nullptr, v, 10, kLanes, 24);
    }
    void Draw(const engine::DrawCommand& c) {
        const SDL_Color col = ToSdl(c.color);
        const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_SetRenderDrawBlendMode(renderer_, c.blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        switch (c.kind) {
            case engine::DrawCommand::Kind::Rect: {
                if (c.angleDeg == 0) {
                    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
                    SDL_RenderFillRectF(renderer_, &r);
                    return;
                }
                const float a = c.angleDeg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
                const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, hx = r.w / 2, hy = r.h / 2;
                const SDL_FPoint p[4] = {{cx - hx * cs + hy * sn, cy - hx * sn - hy * cs},
                                         {cx + hx * cs + hy * sn, cy + hx * sn - hy * cs},
                                         {cx + hx * cs - hy * sn, cy + hx * sn + hy * cs},
                                         {cx - hx * cs - hy * sn, cy - hx * sn + hy * cs}};
                Quad(p, col);
                return;
            }
            case engine::DrawCommand::Kind::Ellipse: {
                // As many segments as the game's painter takes for a disc of this size on the screen.
                constexpr int kMostSegments = 128;
                float scale = 1, unused = 1;
                SDL_RenderGetScale(renderer_, &scale, &unused);
                const int segments =
                    std::clamp(static_cast<int>(std::max(r.w, r.h) / 2 * scale * 0.6f) + 12, 12, kMostSegments);
                if (c.soft) return SoftEllipse(r, col, segments);
                SDL_Vertex v[kMostSegments + 1];
                int index[kMostSegments * 3];
                v[0] = {{r.x + r.w / 2, r.y + r.h / 2}, col, {0, 0}};
                for (int i = 0; i < segments; ++i) {
                    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
                    v[i + 1] = {{v[0].position.x + r.w / 2 * std::cos(a), v[0].position.y + r.h / 2 * std::sin(a)},
                                col,
                                {0, 0}};
                    index[i * 3] = 0;
                    index[i * 3 + 1] = 1 + i;
                    index[i * 3 + 2] = 1 + (i + 1) % segments;
                }
                SDL_RenderGeometry(renderer_, nullptr, v, segments + 1, index, segments * 3);
                return;
            }
            case engine::DrawCommand::Kind::Line: {
                const float dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, len = std::hypot(dx, dy);
                if (len <= 0) return;
                const float nx = -dy / len * c.thickness / 2, ny = dx / len * c.thickness / 2;
                if (c.soft) return SoftLine(c, col, nx, ny);
                const SDL_FPoint p[4] = {{c.from.x + nx, c.from.y + ny},
                                         {c.to.x + nx, c.to.y + ny},
                                         {c.to.x - nx, c.to.y - ny},
                                         {c.from.x - nx, c.from.y - ny}};
                Quad(p, col);
                return;
            }
            case engine::DrawCommand::Kind::Quad: {
                const SDL_FPoint p[4] = {
                    {c.from.x, c.from.y}, {c.to.x, c.to.y}, {c.third.x, c.third.y}, {c.fourth.x, c.fourth.y}};
                Quad(p, col);
                return;
            }
            case engine::DrawCommand::Kind::Text: {
                auto it = texts_.find(c.text);
                if (it == texts_.end() || !it->second) return;
                int w = 0, h = 0;
                SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
                const float scale = c.size / 48;
                SDL_SetTextureColorMod(it->second, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(it->second, col.a);
                const SDL_FRect dst{r.x, r.y + (r.h - h * scale) / 2, w * scale, h * scale};
                SDL_RenderCopyF(renderer_, it->second, nullptr, &dst);
                return;
            }
            case engine::DrawCommand::Kind::Sprite: {
                auto it = images_.find(c.text);
                if (it == images_.end() || !it->second) return;
                SDL_SetTextureColorMod(it->second, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(it->second, col.a);
                SDL_SetTextureBlendMode(it->second,
                                        c.blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
                // A negative width or height mirrors the image.
                SDL_FRect dst = r;
                int flip = SDL_FLIP_NONE;
                if (dst.w < 0) {
                    dst.x += dst.w;
                    dst.w = -dst.w;
                    flip |= SDL_FLIP_HORIZONTAL;
                }
                if (dst.h < 0) {
                    dst.y += dst.h;
                    dst.h = -dst.h;
                    flip |= SDL_FLIP_VERTICAL;
                }
                SDL_RenderCopyExF(renderer_, it->second, nullptr, &dst, c.angleDeg, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
                return;
            }
            case engine::DrawCommand::Kind::BlurBehind:  // the window's own; not in this frame
                return;
            case engine::DrawCommand::Kind::Clip:
            case engine::DrawCommand::Kind::Unclip: return;  // play pushes no clip
        }
    }

    std::vector<SDL_Vertex> softVertices_;
    std::vector<int> softIndices_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> texts_;
    std::map<std::string, SDL_Texture*, std::less<>> images_;
    int logicalW_ = 0, logicalH_ = 0;
};

void BM_RenderedFrameAgainstBareSDL(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    AutopilotPlay play(30);
    if (!play.ready()) return state.SkipWithError("the autopilot never reached the level");
    const auto& options = play.game().options();
    auto window = engine::Window::Open("bench", options.screenWidth, options.screenHeight, false, std::cerr);
    if (!window) return state.SkipWithError("no window on SDL's dummy driver");
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window->NativeId()), &w, &h);
    BareProgram bare(w, h, options.screenWidth, options.screenHeight);
    if (!bare.ok()) return state.SkipWithError("the bare SDL program could not start");

    play.game().PaintWith(*window);
    const engine::DrawList& list = play.game().drawList();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background = camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1};
    double gameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        play.Steer();
        state.ResumeTiming();
        const auto start = Clock::now();
        play.game().Frame();
        gameSeconds += Seconds(start);
        state.PauseTiming();
        bare.Prepare(list);
        const auto bareStart = Clock::now();
        bare.Draw(list, background);
        bareSeconds += Seconds(bareStart);
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / frames * 1e6;
    state.counters["game_us"] = gameSeconds / frames * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? gameSeconds / bareSeconds : 0;
    state.counters["window_px"] = w * h;
}
BENCHMARK(BM_RenderedFrameAgainstBareSDL)->Unit(benchmark::kMicrosecond);

}  // namespace
