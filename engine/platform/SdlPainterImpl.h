// SPDX-License-Identifier: MIT
#pragma once
// The SDL painter's state, shared by the files that draw its parts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/SdlPainter.h"
#include "engine/render/BackdropSchedule.h"

namespace engine {

inline Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
inline SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
inline SDL_BlendMode ToSdl(Blend b) { return b == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Rect r) { return Finite(r.x) && Finite(r.y) && Finite(r.w) && Finite(r.h); }

struct SdlPainter::Impl {
    std::ostream& log;
    SDL_Renderer* renderer = nullptr;
    int logicalW = 0;
    int logicalH = 0;
    bool ttfReady = false;

    struct TextEntry {
        SDL_Texture* texture = nullptr;  // null: the text could not be rendered
        int w = 0, h = 0;                // output pixels
        Uint64 lastUsed = 0;
    };
    struct FontEntry {
        TTF_Font* font = nullptr;
        Uint64 lastUsed = 0;
    };
    // Looked up by the draw list's own views, without making a string of them.
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, ViewHash, std::equal_to<>>;
    ByName<TextEntry> texts;
    // A family's face: its file, and whether its glyphs are drawn emboldened.
    struct FamilyFace {
        std::string path;
        bool emboldened = false;
    };
    ByName<FontEntry> fonts;         // "path#px", "path#px#bold"
    ByName<FamilyFace> familyFaces;  // resolved once per family
    ByName<SDL_Texture*> sprites;    // null: missing, asked once
    std::string textKey;             // the key of the text being drawn, its room reused
    std::set<std::string> warned;

    Blend drawBlend = Blend::Over;  // the renderer's, for shapes
    std::vector<SDL_Rect> clips;    // the clip in force at each depth, already intersected
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    std::string screenshotPath;  // the next frame's, when one is asked for
    bool screenshotFailed = false;

    // The blurred backdrop: the commands before it drawn small, softened and stretched back.
    SDL_Texture* blurSmall = nullptr;
    SDL_Texture* blurSpare = nullptr;
    SDL_Texture* blurKept = nullptr;  // one of the two, holding the backdrop made last
    BackdropSchedule blurSchedule;

    Impl(SDL_Renderer* r, int w, int h, std::ostream& out) : log(out), renderer(r), logicalW(w), logicalH(h) {}
    ~Impl();

    void WarnOnce(const std::string& key, const std::string& message) {
        if (warned.insert(key).second) log << "window: " << message << '\n';
    }

    float OutputScale() const;
    void Render(const DrawList& list, Color clear);
    void Draw(const DrawCommand& c);
    void Clip(const DrawCommand& c);
    void UseBlend(Blend blend);
    void FillQuad(const Vec2 corners[4], Color color);
    int EllipseSegments(Rect r) const;
    void FillEllipse(Rect r, Color color);
    void FillSoftEllipse(Rect r, Color color);
    void FillRoundedRect(Rect r, float radius, float outline, Color color);
    // Adds the points of a rounded rectangle's edge, clockwise from its right side, `segments`
    // steps to each corner.
    void RoundedOutline(Rect r, float radius, int segments, SDL_Color col);
    // Triangles between two rings of `n` points that start at `outer` and `inner` in vertices.
    void Band(int outer, int inner, int n);
    void DrawLine(Vec2 from, Vec2 to, float thickness, Color color);
    void DrawSoftLine(Vec2 from, Vec2 to, float thickness, Color color);
    void DrawGeometry();
    // SdlTextures.cpp
    void DrawText(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    TTF_Font* FontFor(const FamilyFace& face, int px, Uint64 now);
    void EvictStale(Uint64 now);
    void FreeTextures();
    // SdlBlur.cpp
    void DrawBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear);
    bool EnsureBlurTargets();
    // The commands before the blur, drawn small and softened: the texture holding the result.
    SDL_Texture* MakeBlurred(const std::vector<DrawCommand>& commands, size_t blurAt, Color clear, float scale);
    // SdlScreenshot.cpp
    bool SaveRendered(const std::string& pngPath);
};

}  // namespace engine
