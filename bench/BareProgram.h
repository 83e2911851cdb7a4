// SPDX-License-Identifier: MIT
#pragma once
// The bare SDL2 program the game's rendered frames are measured against: the same draw list
// drawn with plain SDL calls (BM_RenderedFrameAgainstBareSDL offscreen, voltrix_bare_window in
// the game's own window).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/ResourceFolder.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLocator.h"

namespace bench {

// Replays a draw list through direct SDL calls in two phases. Prepare renders the texts and loads
// the images into caches, and Draw looks them up, so a text or image that was not prepared is left
// out of the picture. Draw clears the target, sends what lies before a backdrop through the blur,
// then draws the remaining commands in list order and presents. Shapes become coloured triangles,
// with soft edges made by fading vertex alpha. The clip stack carries over from one command to the
// next, so the order of the list matters.
inline SDL_Color ToSdl(engine::Color c) {
    // Clamping comes before scaling, so a brighter-than-white 1.5 becomes 255 instead of
    // overflowing the byte; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A bare SDL2 program drawing a draw list with nothing of the game's painter: every command
// straight from SDL, every frame, with a texture ready for every text and image (the game's own
// image files) before it draws.
class BareProgram {
public:
    // Offscreen: its own software renderer on a surface of the given size, in the pixel format
    // of the game's window under SDL's dummy video driver.
    BareProgram(int w, int h, int logicalW, int logicalH)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        // If the surface or the renderer could not be made, Begin does nothing and ok() stays
        // false, so callers check ok() before drawing.
        Begin(logicalW, logicalH);
    }
    // On a renderer of someone else's (a window's), which it leaves to its owner.
    BareProgram(SDL_Renderer* renderer, int logicalW, int logicalH) : renderer_(renderer), ownsRenderer_(false) {
        Begin(logicalW, logicalH);
    }
    // The destructor releases raw SDL handles, so a copy would release them twice.
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;
    // Textures go before the renderer they belong to, and the renderer before the surface it draws
    // on. With a borrowed renderer the textures must still be freed here, since the renderer lives
    // on. font_ is an alias of an entry in fonts_ and is not closed separately.
    ~BareProgram() {
        for (auto& [text, texture] : texts_) SDL_DestroyTexture(texture);
        for (auto& [name, texture] : images_)
            if (texture) SDL_DestroyTexture(texture);
        for (auto& [family, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (small_) SDL_DestroyTexture(small_);
        if (spare_) SDL_DestroyTexture(spare_);
        if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ && font_; }
    // Untimed: a texture for every text and image the list holds.
    void Prepare(const engine::DrawList& list) {
        for (const auto& c : list.Commands()) {
            if (c.kind == engine::DrawCommand::Kind::Sprite && !c.text.empty() && !images_.count(c.text)) {
                const std::filesystem::path file = engine::ResourceFolder::Find(std::string(c.text));
                SDL_Texture* t = file.empty() ? nullptr : IMG_LoadTexture(renderer_, file.c_str());
                if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                // A failed load is stored as null too, so the file is not searched for again and
                // Draw skips the image.
                images_[std::string(c.text)] = t;
            }
            if (c.kind != engine::DrawCommand::Kind::Text || c.text.empty() || texts_.count(TextKey(c))) continue;
            TTF_Font* font = FontFor(std::string(c.font));
            // Rendered in white, so one texture can be tinted to each command's colour while
            // drawing. A wrap width of 0 breaks lines only at newlines. The text is passed as a C
            // string and so must end in a null.
            SDL_Surface* s =
                TTF_RenderUTF8_Blended_Wrapped(font ? font : font_, c.text.data(), {255, 255, 255, 255}, 0);
            texts_[TextKey(c)] = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
            if (s) SDL_FreeSurface(s);
        }
    }
    // As the game's painter does: the bars black, the screen filled with the camera's colour.
    void Draw(const engine::DrawList& list, engine::Color background) {
        // The clear reaches the whole target, bars included, while the fill after it covers just
        // the logical screen.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Color fill = ToSdl(background);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer_, nullptr);
        const auto& commands = list.Commands();
        size_t first = 0;
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == engine::DrawCommand::Kind::BlurBehind && commands[i].color.a > 0) {
                // Blurred has already drawn the commands before the backdrop, so drawing goes on
                // after it: with a backdrop at index 5, commands 0 to 4 go through Blurred and the
                // loop below starts at 6.
                Blurred(commands, i, fill);
                first = i + 1;
                break;
            }
        for (size_t i = first; i < commands.size(); ++i) Draw(commands[i]);
        SDL_RenderPresent(renderer_);
    }
    // Offscreen only: what the last Draw drew.
    bool SavePng(const std::string& path) const { return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0; }

private:
    void Begin(int logicalW, int logicalH) {
        if (!renderer_) return;
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // SDL_ttf must be started before FontFor opens the first font.
        TTF_Init();
        font_ = FontFor("sans");
        logicalW_ = logicalW;
        logicalH_ = logicalH;
    }
    // As the game's painter draws its backdrop: what lies before it drawn at an eighth of the
    // size, averaged twice with its neighbours, stretched back at the backdrop's opacity (and
    // drawn at full size first only when that is below one).
    void Blurred(const std::vector<engine::DrawCommand>& commands, size_t at, SDL_Color fill) {
        // At full opacity the stretched blur hides what is beneath it, so the sharp pass is
        // skipped and the earlier commands are drawn once, not twice.
        const float opacity = std::clamp(commands[at].color.a, 0.0f, 1.0f);
        if (opacity < 1)
            for (size_t i = 0; i < at; ++i) Draw(commands[i]);
        // A logical screen of 1280 by 720 gives 160 by 90. The floor of 1 keeps a tiny screen from
        // asking for an empty texture.
        const int w = std::max(1, logicalW_ / 8), h = std::max(1, logicalH_ / 8);
        // The logical size is set once in Begin, so the two targets are made at the first backdrop
        // and kept for later frames.
        if (!small_) {
            small_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            spare_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        }
        SDL_SetRenderTarget(renderer_, small_);
        // Set after the target is switched, because the scale belongs to the current target. The
        // commands keep their logical coordinates and 160 / 1280 = 0.125 shrinks them to fit.
        SDL_RenderSetScale(renderer_, static_cast<float>(w) / static_cast<float>(logicalW_),
                           static_cast<float>(w) / static_cast<float>(logicalW_));
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
        SDL_RenderClear(renderer_);
        for (size_t i = 0; i < at; ++i) Draw(commands[i]);
        // The averaging passes below copy pixel for pixel, so the shrinking scale must not apply
        // to them.
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_Texture *from = small_, *to = spare_;
        // The first pass reads small_ and writes spare_ with neighbours one pixel away; the second
        // goes back the other way at two pixels. After the two swaps `from` is small_ again,
        // holding the finished blur.
        for (int step = 1; step <= 2; ++step) {
            SDL_SetRenderTarget(renderer_, to);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_SetTextureBlendMode(from, SDL_BLENDMODE_ADD);
            // Each of the four copies adds about a quarter (64 / 255), so an even area keeps its
            // brightness: 200 gives four times about 50. Adding needs the black clear above as its
            // start.
            SDL_SetTextureColorMod(from, 64, 64, 64);
            for (const SDL_Point o : {SDL_Point{-step, 0}, {step, 0}, {0, -step}, {0, step}}) {
                const SDL_Rect dst{o.x, o.y, w, h};
                SDL_RenderCopy(renderer_, from, nullptr, &dst);
            }
            std::swap(from, to);
        }
        // Going back to the default target also brings back its own logical size and scale, so the
        // copy below fills the logical screen.
        SDL_SetRenderTarget(renderer_, nullptr);
        // The texture still carries the additive mode and the quarter colour from the first pass;
        // without this reset the backdrop would come out dark and be added to the picture.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, static_cast<Uint8>(std::lround(opacity * 255)));
        SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    }
    // The corners must come in order round the shape: it is split along the diagonal from corner 0
    // to corner 2, and swapped corners would fold it over itself.
    void Quad(const SDL_FPoint p[4], SDL_Color col) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {p[i], col, {0, 0}};
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuad, 6);
    }
    // A rounded rectangle as the game's painter draws it: rings of its edge, as many steps to a
    // corner, faded over one output pixel at the outside (and the inside of an outline).
    void RoundedRect(const engine::DrawCommand& c, SDL_Color col) {
        float scale = 1, unused = 1;
        SDL_RenderGetScale(renderer_, &scale, &unused);
        const engine::Rect r = c.rect;
        // Half an output pixel in logical units: at a scale of 2 it is 0.25, so a fade from -half
        // to +half is one pixel wide on the screen at any scale.
        const float radius = c.size, half = 0.5f / scale;
        // A radius of 10 at scale 2 gives 6 + 2 = 8 steps, and n = 36 points in a ring, since each
        // corner has one point more than its steps.
        const int steps = std::clamp(static_cast<int>(radius * scale * 0.3f) + 2, 2, 32), n = 4 * (steps + 1);
        const SDL_Color clear{col.r, col.g, col.b, 0};
        // Scratch buffers shared with SoftEllipse and emptied at each use. They keep their
        // capacity, so once grown they need no new allocation for a shape of the same size.
        std::vector<SDL_Vertex>& v = softVertices_;
        std::vector<int>& index = softIndices_;
        v.clear();
        index.clear();
        auto ring = [&](float in, SDL_Color colour) {  // the edge moved `in` inwards
            const int first = static_cast<int>(v.size());
            // A negative `in` widens the arc (radius 10 moved by -0.25 gives 10.25). The floor
            // keeps a large inward move from turning the arc inside out.
            const float round = std::max(radius - in, 0.0f);
            const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
            const float cy[4] = {r.y + r.h - radius, r.y + r.h - radius, r.y + radius, r.y + radius};
            for (int corner = 0; corner < 4; ++corner)
                for (int i = 0; i <= steps; ++i) {
                    // Each corner sweeps a quarter turn, starting at the lower right with y
                    // pointing down. One corner ends at the angle where the next begins, so the
                    // join between them is the straight side.
                    const float a = 1.5707963f * (static_cast<float>(corner) + static_cast<float>(i) / steps);
                    v.push_back({{cx[corner] + round * std::cos(a), cy[corner] + round * std::sin(a)}, colour, {0, 0}});
                }
            return first;
        };
        // Joins two rings point by point with two triangles a step. This works because every ring
        // has the same n points in the same order; the modulo closes the last step onto the first.
        auto band = [&](int outer, int inner) {
            for (int i = 0; i < n; ++i) {
                const int next = (i + 1) % n;
                index.insert(index.end(), {outer + i, outer + next, inner + i, outer + next, inner + next, inner + i});
            }
        };
        const int outside = ring(-half, clear), edge = ring(half, col);
        band(outside, edge);
        // No thickness means a filled shape, and so does an outline whose sides would meet: 5
        // thick on a 20 by 10 rectangle gives 10 >= 10.
        if (c.thickness <= 0 || c.thickness * 2 >= std::min(r.w, r.h)) {
            // The two rings made so far take indices 0 to 2n - 1, so the centre is vertex 2n, the
            // hub of the fan below. Another ring added before it would break that index.
            v.push_back({{r.x + r.w / 2, r.y + r.h / 2}, col, {0, 0}});
            for (int i = 0; i < n; ++i) index.insert(index.end(), {n * 2, edge + i, edge + (i + 1) % n});
        } else {
            // The outline's inner side fades as its outer side does: full colour up to half a
            // pixel before the thickness, clear half a pixel after it.
            const int inner = ring(c.thickness - half, col), hole = ring(c.thickness + half, clear);
            band(edge, inner);
            band(inner, hole);
        }
        SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                           static_cast<int>(index.size()));
    }
    // A soft shape's falloff, as the game's painter draws it: full colour at the centre or axis,
    // half at 0.3 of the way out, nothing at the rim.
    static SDL_Color Faded(SDL_Color c, float k) { return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * k))}; }
    // Builds a centre vertex and, for each segment, a point at 0.3 of the radius and one on the
    // rim. Interpolating alpha between them makes the falloff, with no texture needed.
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
            // The centre is vertex 0, inner points are odd and rim points even: segment 0 uses 1
            // and 2 and its neighbour 3 and 4. The last segment wraps back to 1 and 2.
            const int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % segments), nextOut = nextIn + 1;
            // One triangle from the centre to the inner ring and two from there to the rim, so 12
            // segments take 25 vertices and 108 indices.
            index.insert(index.end(), {0, in, nextIn, in, out, nextOut, in, nextOut, nextIn});
        }
        SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                           static_cast<int>(index.size()));
    }
    // Lays five lanes along the line, each a position across it and an alpha factor. The normal
    // passed in is already half the thickness long, so lanes -1 and 1 are the line's edges.
    void SoftLine(const engine::DrawCommand& c, SDL_Color col, float nx, float ny) {
        const std::pair<float, float> lanes[5] = {{-1, 0}, {-0.3f, 0.5f}, {0, 1}, {0.3f, 0.5f}, {1, 0}};
        SDL_Vertex v[10];
        for (int i = 0; i < 5; ++i) {
            const auto [across, k] = lanes[i];
            v[2 * i] = {{c.from.x + nx * across, c.from.y + ny * across}, Faded(col, k), {0, 0}};
            v[2 * i + 1] = {{c.to.x + nx * across, c.to.y + ny * across}, Faded(col, k), {0, 0}};
        }
        // Lane i has vertices 2i and 2i + 1, its start and its end. Each of the four gaps between
        // lanes takes two triangles, the first gap 0, 1, 3 and 0, 3, 2.
        static const int kLanes[24] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 9, 6, 9, 8};
        SDL_RenderGeometry(renderer_, nullptr, v, 10, kLanes, 24);
    }
    void Draw(const engine::DrawCommand& c) {
        const SDL_Color col = ToSdl(c.color);
        const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        // Set for each command, because both fills and untextured geometry use the renderer's
        // mode. Textures carry a mode of their own, which is why sprites set it again below.
        SDL_SetRenderDrawBlendMode(renderer_, c.blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        switch (c.kind) {
            case engine::DrawCommand::Kind::Rect: {
                if (c.angleDeg == 0) {
                    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
                    SDL_RenderFillRectF(renderer_, &r);
                    return;
                }
                // Turns the corners about the rectangle's centre, clockwise on the screen as y
                // points down. At 90 degrees a 40 by 10 rectangle has its first corner at (cx + 5,
                // cy - 20).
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
                // A disc 40 wide at scale 1 takes 20 * 0.6 + 12 = 24 segments. The upper limit is
                // also what keeps the fixed arrays below from overflowing.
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
                // A line without length has no direction, and the division below would give no
                // usable normal.
                if (len <= 0) return;
                // The normal is scaled to half the thickness: from (0, 0) to (10, 0) at thickness
                // 4 it is (0, 2), so the quad reaches 2 to each side.
                const float nx = -dy / len * c.thickness / 2, ny = dx / len * c.thickness / 2;
                if (c.soft) return SoftLine(c, col, nx, ny);
                const SDL_FPoint p[4] = {{c.from.x + nx, c.from.y + ny},
                                         {c.to.x + nx, c.to.y + ny},
                                         {c.to.x - nx, c.to.y - ny},
                                         {c.from.x - nx, c.from.y - ny}};
                Quad(p, col);
                return;
            }
            case engine::DrawCommand::Kind::RoundedRect: return RoundedRect(c, col);
            case engine::DrawCommand::Kind::Quad: {
                const SDL_FPoint p[4] = {
                    {c.from.x, c.from.y}, {c.to.x, c.to.y}, {c.third.x, c.third.y}, {c.fourth.x, c.fourth.y}};
                Quad(p, col);
                return;
            }
            case engine::DrawCommand::Kind::Text: {
                auto it = texts_.find(TextKey(c));
                if (it == texts_.end() || !it->second) return;
                int w = 0, h = 0;
                SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
                // Textures are rendered at 48 pixels, so a size of 24 draws them at half scale.
                // This must match the size FontFor opens fonts with.
                const float scale = c.size / 48;
                // The texture is shared by commands with the same font and text, so tint and
                // opacity are set anew at each draw.
                SDL_SetTextureColorMod(it->second, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(it->second, col.a);
                // Centred in a rectangle 200 wide, a texture 120 wide at scale 0.5 takes 60 and
                // starts 70 in. Text wider than its rectangle sticks out evenly on both sides.
                const float left = c.align == engine::TextAlign::Left    ? r.x
                                   : c.align == engine::TextAlign::Right ? r.x + r.w - w * scale
                                                                         : r.x + (r.w - w * scale) / 2;
                const SDL_FRect dst{left, r.y + (r.h - h * scale) / 2, w * scale, h * scale};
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
                    // With a negative width, x is the right edge: x = 100 and w = -40 become x =
                    // 60 and w = 40, flipped. The height below works the same way.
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
            case engine::DrawCommand::Kind::BlurBehind: return;  // only the first is drawn, by Blurred
            case engine::DrawCommand::Kind::Clip: {
                SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                              static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
                // A nested clip can only narrow the one around it. When the two do not overlap an
                // empty rectangle is still pushed, so the matching Unclip removes this entry and
                // not the outer one.
                if (!clips_.empty() && !SDL_IntersectRect(&clip, &clips_.back(), &clip)) clip = {0, 0, 0, 0};
                clips_.push_back(clip);
                SDL_RenderSetClipRect(renderer_, &clips_.back());
                return;
            }
            case engine::DrawCommand::Kind::Unclip:
                // Goes back to the enclosing clip, or to none after the outermost. An Unclip
                // without a Clip leaves the stack empty.
                if (!clips_.empty()) clips_.pop_back();
                SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
                return;
        }
    }

    std::vector<SDL_Vertex> softVertices_;
    std::vector<int> softIndices_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = true;
    // Its texts at 48 pixels in the family each names, scaled to their size as they are drawn.
    static std::string TextKey(const engine::DrawCommand& c) { return std::string(c.font) + '|' + std::string(c.text); }
    TTF_Font* FontFor(const std::string& family) {
        // A family is looked up once and a failure is remembered as null; Prepare then uses font_
        // in its place. An empty name looks for the same face as "sans" but is cached under its
        // own key.
        auto it = fonts_.find(family);
        if (it != fonts_.end()) return it->second;
        const std::string file = engine::FontLocator::Find(family.empty() ? "sans" : family);
        return fonts_[family] = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), 48);
    }
    TTF_Font* font_ = nullptr;  // the plain face, for a family without one
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, SDL_Texture*, std::less<>> texts_;
    // The transparent comparator lets Draw look up a sprite by the command's own text, without
    // building a string for each one.
    std::map<std::string, SDL_Texture*, std::less<>> images_;
    std::vector<SDL_Rect> clips_;
    SDL_Texture* small_ = nullptr;
    SDL_Texture* spare_ = nullptr;
    int logicalW_ = 0, logicalH_ = 0;
};

}  // namespace bench
