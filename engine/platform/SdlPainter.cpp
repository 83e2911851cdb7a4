// SPDX-License-Identifier: MIT
#include "engine/platform/SdlPainterImpl.h"

#include <SDL_image.h>

#include <algorithm>
#include <ostream>

namespace engine {
namespace {

// A clip rectangle outside every window: SDL reads an empty one as no clip at all.
const SDL_Rect kNowhere{-10, -10, 1, 1};

// The falloff of a soft shape, from its centre (or axis) out: full colour, the core's edge at
// a third of the way with half the colour left, then a halo fading to nothing.
constexpr float kCoreReach = 0.3f;
constexpr float kCoreEdge = 0.5f;

// Scales only the alpha and keeps the colour, so a blend between vertices fades without shifting
// hue: alpha 200 at 0.5 becomes 100. k must stay within 0 to 1 for the result to fit a byte.
SDL_Color Faded(SDL_Color c, float k) { return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * k))}; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int logicalW, int logicalH, std::ostream& log)
    : impl_(std::make_unique<Impl>(renderer, logicalW, logicalH, log)) {
    // Text is optional: a failure is logged and ttfReady stays false, which also keeps the
    // destructor from calling a TTF_Quit that no TTF_Init matches.
    if (TTF_Init() == 0)
        impl_->ttfReady = true;
    else
        log << "window: no text rendering (" << TTF_GetError() << ")\n";
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPainter::~SdlPainter() = default;

SdlPainter::Impl::~Impl() {
    // blurKept needs no call of its own: MakeBlurred returns one of these two textures, so
    // destroying it as well would free a texture twice.
    if (blurSmall) SDL_DestroyTexture(blurSmall);
    if (blurSpare) SDL_DestroyTexture(blurSpare);
    FreeTextures();
    if (ttfReady) TTF_Quit();
}

void SdlPainter::Present(const DrawList& list, Color clear) {
    impl_->Render(list, clear);
    // Read before presenting: the back buffer is undefined after.
    if (!impl_->screenshotPath.empty()) {
        // The path is cleared once used, so one request saves one frame; the result stays readable
        // through ScreenshotFailed until the next screenshot replaces it.
        impl_->screenshotFailed = !impl_->SaveRendered(impl_->screenshotPath);
        impl_->screenshotPath.clear();
    }
    SDL_RenderPresent(impl_->renderer);
}

void SdlPainter::ScreenshotNextFrame(const std::string& pngPath) { impl_->screenshotPath = pngPath; }

bool SdlPainter::ScreenshotFailed() const { return impl_->screenshotFailed; }

// Output pixels per logical unit, taken from the horizontal scale: 1.5 when a 1280-wide logical
// screen fills 1920 pixels. It is read afresh at each call because MakeBlurred changes the scale
// while it draws into its small texture, and shapes then adapt to that size. Callers divide by it,
// so a zero or non-finite scale becomes 1.
float SdlPainter::Impl::OutputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx > 0 && std::isfinite(sx) ? sx : 1.0f;
}

void SdlPainter::Impl::Render(const DrawList& list, Color clear) {
    // Clearing ignores the viewport, so it paints the bars; the logical screen is filled next.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Color bg = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_Rect screen{0, 0, logicalW, logicalH};
    SDL_RenderFillRect(renderer, &screen);

    clips.clear();
    const auto& commands = list.Commands();
    // Only the first blur command splits the list; Draw ignores later ones.
    const auto blur = std::find_if(commands.begin(), commands.end(),
                                   [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::BlurBehind; });
    // A blur with no opacity is treated as absent. The command itself may stay in the list, as
    // Draw skips it.
    if (blur == commands.end() || blur->color.a <= 0) {
        blurSchedule.Forget();
        for (const auto& c : commands) Draw(c);
    } else {
        DrawBlurred(commands, static_cast<size_t>(blur - commands.begin()), clear);
    }
    // The clip belongs to the renderer and outlasts the frame, so one left set would also cut the
    // next frame's background fill.
    if (!clips.empty()) SDL_RenderSetClipRect(renderer, nullptr);  // a list that left a clip open
    clips.clear();
    UseBlend(Blend::Over);
    EvictStale(SDL_GetTicks64());
}

// Keeps a stack in which each entry is already cut to the one below it, so the top alone is the
// clip in force. An Unclip with nothing open is ignored.
void SdlPainter::Impl::Clip(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Unclip) {
        if (clips.empty()) return;
        clips.pop_back();
    } else {
        // An empty or non-finite rectangle is still pushed, as an empty clip, so that its Unclip
        // removes this entry and not an outer one.
        SDL_Rect r{0, 0, 0, 0};
        if (Finite(c.rect) && c.rect.w > 0 && c.rect.h > 0) {
            const SDL_Rect wanted{static_cast<int>(std::floor(c.rect.x)), static_cast<int>(std::floor(c.rect.y)),
                                  static_cast<int>(std::ceil(c.rect.w)), static_cast<int>(std::ceil(c.rect.h))};
            // The first clip is cut to the logical screen, later ones to their parent: {50, 50,
            // 100, 100} inside {0, 0, 100, 100} leaves {50, 50, 50, 50}.
            const SDL_Rect outer = clips.empty() ? SDL_Rect{0, 0, logicalW, logicalH} : clips.back();
            if (!SDL_IntersectRect(&wanted, &outer, &r)) r = {0, 0, 0, 0};
        }
        clips.push_back(r);
    }
    // An empty clip rectangle would mean no clip to SDL: an empty one is drawn as a 0-size one.
    if (clips.empty())
        SDL_RenderSetClipRect(renderer, nullptr);
    else if (clips.back().w <= 0 || clips.back().h <= 0)
        SDL_RenderSetClipRect(renderer, &kNowhere);
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

// drawBlend mirrors the renderer's blend mode to save repeated calls. Any code that sets the draw
// blend mode directly must update it too, or the next change may be skipped.
void SdlPainter::Impl::UseBlend(Blend blend) {
    if (blend == drawBlend) return;
    SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
    drawBlend = blend;
}

void SdlPainter::Impl::Draw(const DrawCommand& c) {
    // Clips come before the alpha test: they draw nothing, and dropping one for its colour would
    // unbalance the stack.
    if (c.kind == DrawCommand::Kind::Clip || c.kind == DrawCommand::Kind::Unclip) return Clip(c);
    // A sprite is passed on even at zero alpha; DrawSprite decides about it.
    if (c.color.a <= 0 && c.kind != DrawCommand::Kind::Sprite) return;
    UseBlend(c.blend);
    switch (c.kind) {
        case DrawCommand::Kind::Rect: {
            Rect r = c.rect;
            if (!Finite(r) || !Finite(c.angleDeg) || r.w <= 0 || r.h <= 0) return;
            // An upright rectangle needs no geometry and goes straight to SDL's own fill.
            if (c.angleDeg == 0) {
                SDL_Color col = ToSdl(c.color);
                SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
                SDL_FRect fr{r.x, r.y, r.w, r.h};
                SDL_RenderFillRectF(renderer, &fr);
                return;
            }
            // y is down, so a positive angle turns clockwise on screen, as SDL_RenderCopyEx does.
            float a = c.angleDeg * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
            Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const Vec2 local[4] = {{-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
            Vec2 corners[4];
            // Turns each corner about the centre. At 90 degrees (cs 0, sn 1) the top left corner
            // (-w/2, -h/2) lands at (h/2, -w/2), the upper right.
            for (int i = 0; i < 4; ++i)
                corners[i] = {centre.x + local[i].x * cs - local[i].y * sn,
                              centre.y + local[i].x * sn + local[i].y * cs};
            FillQuad(corners, c.color);
            return;
        }
        case DrawCommand::Kind::Ellipse:
            if (!Finite(c.rect) || c.rect.w <= 0 || c.rect.h <= 0) return;
            if (c.soft)
                FillSoftEllipse(c.rect, c.color);
            else
                FillEllipse(c.rect, c.color);
            return;
        case DrawCommand::Kind::RoundedRect:
            // For this kind `size` carries the corner radius and `thickness` the outline's width,
            // where 0 means filled.
            if (Finite(c.rect) && Finite(c.size) && Finite(c.thickness) && c.rect.w > 0 && c.rect.h > 0)
                FillRoundedRect(c.rect, c.size, c.thickness, c.color);
            return;
        case DrawCommand::Kind::Line:
            if (!Finite(c.from.x) || !Finite(c.from.y) || !Finite(c.to.x) || !Finite(c.to.y) || !Finite(c.thickness))
                return;
            if (c.soft)
                DrawSoftLine(c.from, c.to, c.thickness, c.color);
            else
                DrawLine(c.from, c.to, c.thickness, c.color);
            return;
        case DrawCommand::Kind::Quad: {
            const Vec2 corners[4] = {c.from, c.to, c.third, c.fourth};
            // One bad corner drops the whole quad, before it can reach the geometry.
            for (const Vec2& p : corners)
                if (!Finite(p.x) || !Finite(p.y)) return;
            FillQuad(corners, c.color);
            return;
        }
        case DrawCommand::Kind::Text:
            if (Finite(c.rect) && Finite(c.size)) DrawText(c);
            return;
        case DrawCommand::Kind::Sprite:
            if (Finite(c.rect) && Finite(c.angleDeg)) DrawSprite(c);
            return;
        case DrawCommand::Kind::BlurBehind:  // only the first counts, and Render has drawn it
        case DrawCommand::Kind::Clip:
        case DrawCommand::Kind::Unclip: return;
    }
}

// The corners must follow each other round the outline, either way: the two triangles share the
// diagonal from corner 0 to corner 2, and a crossed order would leave part of the shape uncovered.
// Without a texture, SDL_RenderGeometry uses the draw blend mode that UseBlend has set.
void SdlPainter::Impl::FillQuad(const Vec2 corners[4], Color color) {
    SDL_Color col = ToSdl(color);
    vertices.clear();
    for (int i = 0; i < 4; ++i) vertices.push_back({{corners[i].x, corners[i].y}, col, {0, 0}});
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 4, kQuad, 6);
}

int SdlPainter::Impl::EllipseSegments(Rect r) const {
    // Enough segments that the outline looks round at the current window size.
    const float radiusPx = std::max(r.w, r.h) * 0.5f * OutputScale();
    // Grows with the radius in output pixels: 10 gives 18 segments, 100 gives 72, and 200 would
    // give 132 but is held at 128.
    return std::clamp(static_cast<int>(radiusPx * 0.6f) + 12, 12, 128);
}

void SdlPainter::Impl::FillEllipse(Rect r, Color color) {
    SDL_Color col = ToSdl(color);
    float rx = r.w * 0.5f, ry = r.h * 0.5f;
    Vec2 centre{r.x + rx, r.y + ry};
    const int segments = EllipseSegments(r);
    vertices.clear();
    indices.clear();
    vertices.push_back({{centre.x, centre.y}, col, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}, col, {0, 0}});
    }
    // A fan round vertex 0, with the rim starting at vertex 1. The remainder closes it: the last
    // triangle joins the last rim vertex to vertex 1 again.
    for (int i = 0; i < segments; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % segments);
    }
    DrawGeometry();
}

void SdlPainter::Impl::FillSoftEllipse(Rect r, Color color) {
    // The fade is left to the renderer, which blends vertex colours across each triangle: alpha
    // 200 at the centre falls to 100 at the core's edge and 0 at the rim.
    const SDL_Color col = ToSdl(color), core = Faded(col, kCoreEdge), rim = Faded(col, 0);
    const float rx = r.w * 0.5f, ry = r.h * 0.5f;
    const Vec2 centre{r.x + rx, r.y + ry};
    const int segments = EllipseSegments(r);
    vertices.clear();
    indices.clear();
    // The centre, then a pair per direction: the core's edge and the rim.
    vertices.push_back({{centre.x, centre.y}, col, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float dx = rx * std::cos(a), dy = ry * std::sin(a);
        vertices.push_back({{centre.x + dx * kCoreReach, centre.y + dy * kCoreReach}, core, {0, 0}});
        vertices.push_back({{centre.x + dx, centre.y + dy}, rim, {0, 0}});
    }
    for (int i = 0; i < segments; ++i) {
        // Each direction's pair sits at 1 + 2i (core) and 2 + 2i (rim). For i = 0 that gives 1, 2,
        // 3 and 4; with 12 segments the last direction has 23 and 24 and wraps round to 1 and 2.
        const int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % segments), nextOut = nextIn + 1;
        // Three triangles a slice: one from the centre to the core's edge, then two for the ring
        // between core and rim.
        for (int v : {0, in, nextIn, in, out, nextOut, in, nextOut, nextIn}) indices.push_back(v);
    }
    DrawGeometry();
}

// Draws all of the shared vertex and index buffers, so each shape must clear both before it fills
// them.
void SdlPainter::Impl::DrawGeometry() {
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Appends 4 * (segments + 1) vertices and clears nothing, so several outlines can share the
// buffer. Outlines made with the same `segments` match vertex for vertex, which Band relies on.
void SdlPainter::Impl::RoundedOutline(Rect r, float radius, int segments, SDL_Color col) {
    // The order is tied to the angles below: with y down, the first quarter turn from 0 is the
    // bottom right corner, then bottom left, top left and top right.
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i) {
            // Both ends of the arc are included (i <= segments), and the straight sides are simply
            // the step from one corner's last vertex to the next one's first. At radius 0 a
            // corner's vertices coincide, which leaves a sharp corner.
            const float a = kPi * 0.5f * (static_cast<float>(corner) + static_cast<float>(i) / segments);
            vertices.push_back(
                {{centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)}, col, {0, 0}});
        }
}

namespace {

// A negative `by` shrinks the rectangle about the same centre: {10, 10, 20, 20} by -2 is {12, 12,
// 16, 16}.
Rect Grown(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

// Fills the ring between two outlines of n vertices each, given the index where each starts: two
// triangles a step, with the remainder joining the last step to the first.
void SdlPainter::Impl::Band(int outer, int inner, int n) {
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        indices.insert(indices.end(), {outer + i, outer + next, inner + i, outer + next, inner + next, inner + i});
    }
}

// Edges fade out over one output pixel (a band to a clear copy of the edge), since geometry is
// drawn without anti-aliasing and a curve would show its steps.
void SdlPainter::Impl::FillRoundedRect(Rect r, float radius, float outline, Color color) {
    const SDL_Color col = ToSdl(color);
    const SDL_Color clear{col.r, col.g, col.b, 0};
    // Half an output pixel in logical units, 0.25 at scale 2. The fade reaches this far to both
    // sides of the true edge, so the shape keeps its apparent size.
    const float half = 0.5f / OutputScale();
    // A radius of 20 at scale 2 gives 12 + 2 = 14 segments a corner, so n is 60. The same count
    // serves every outline below, whatever its own radius.
    const int segments = std::clamp(static_cast<int>(radius * OutputScale() * 0.3f) + 2, 2, 32);
    const int n = 4 * (segments + 1);
    vertices.clear();
    indices.clear();
    // Adds one outline and returns its first index for Band. Radii that shrink below zero are held
    // at 0, giving square corners.
    auto edge = [&](Rect at, float round, SDL_Color c) {
        const int first = static_cast<int>(vertices.size());
        RoundedOutline(at, std::max(round, 0.0f), segments, c);
        return first;
    };
    const int outside = edge(Grown(r, half), radius + half, clear), rim = edge(Grown(r, -half), radius - half, col);
    Band(outside, rim, n);
    // An outline too thick to leave a hole is drawn filled: at 20 units high, a thickness of 10
    // already meets in the middle.
    if (outline <= 0 || outline * 2 >= std::min(r.w, r.h)) {
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, col, {0, 0}});
        // A fan from the centre covers the inside, since a rounded rectangle is convex.
        for (int i = 0; i < n; ++i) indices.insert(indices.end(), {centre, rim + i, rim + (i + 1) % n});
    } else {
        // The band to the same shape `outline` farther in, corner for corner, fading inwards too.
        const Rect in = Grown(r, -outline);
        // The radius shrinks with the inset, so inner and outer corners keep the same centre and
        // the outline stays evenly thick: radius 12 with outline 3 gives 9.
        const float inner = radius - outline;
        const int band = edge(Grown(in, half), inner + half, col), hole = edge(Grown(in, -half), inner - half, clear);
        // From outside in: the fade in laid down above, the solid band, then the fade out to the
        // hole.
        Band(rim, band, n);
        Band(band, hole, n);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::Impl::DrawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    Vec2 d = to - from;
    float len = d.Length();
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0) return;
    // Never thinner than one output pixel, or a thin line vanishes when the window is small.
    float half = std::max(thickness, 1.0f / OutputScale()) * 0.5f;
    // The line's normal, as long as half the thickness. From (0, 0) to (10, 0) at thickness 4 it
    // is (0, 2), so the quad spans y -2 to 2.
    Vec2 n{-d.y / len * half, d.x / len * half};
    const Vec2 corners[4] = {from + n, to + n, to - n, from - n};
    FillQuad(corners, color);
}

void SdlPainter::Impl::DrawSoftLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 d = to - from;
    const float len = d.Length();
    if (len <= 0) return;
    // The same one-pixel minimum as in DrawLine, here for the whole beam including its halo.
    const float half = std::max(thickness, 1.0f / OutputScale()) * 0.5f;
    const Vec2 n{-d.y / len * half, d.x / len * half};
    const SDL_Color col = ToSdl(color);
    // Five lanes across the beam, a pair of vertices (start, end) each: rim, core's edge, axis,
    // core's edge, rim.
    const std::pair<float, SDL_Color> lanes[5] = {{-1, Faded(col, 0)},
                                                  {-kCoreReach, Faded(col, kCoreEdge)},
                                                  {0, col},
                                                  {kCoreReach, Faded(col, kCoreEdge)},
                                                  {1, Faded(col, 0)}};
    vertices.clear();
    indices.clear();
    for (const auto& [across, c] : lanes) {
        // `across` runs from -1 to 1 over the beam's width. Nothing fades along its length, so
        // both ends are cut straight.
        const Vec2 off = n * across;
        vertices.push_back({{from.x + off.x, from.y + off.y}, c, {0, 0}});
        vertices.push_back({{to.x + off.x, to.y + off.y}, c, {0, 0}});
    }
    // Five lanes leave four strips. Lane k has its start at vertex 2k and its end at 2k + 1, so
    // strip 0 is the triangles 0, 1, 3 and 0, 3, 2, and the last strip uses vertices 6 to 9.
    for (int lane = 0; lane < 4; ++lane) {
        const int a = 2 * lane;
        for (int v : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(v);
    }
    DrawGeometry();
}

}  // namespace engine
