// SPDX-License-Identifier: MIT
#pragma once
// What a frame draws, in logical screen pixels (origin top-left, y down), in painter's order.
// The game fills it headless too; only a window backend turns it into pixels.
// A list is filled anew every frame: Clear() keeps the room its commands and texts took, so a
// frame that draws what the last one drew allocates nothing, and the room a busy frame needs is
// taken when the list is made.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a command's colour meets what lies under it: Over covers it by the colour's alpha; Add
// adds the colour's light, weighted by its alpha, so overlapping glows brighten each other
// instead of hiding each other, and black adds nothing.
enum class Blend : std::uint8_t { Over, Add };

struct DrawCommand {
    enum class Kind { Rect, Ellipse, RoundedRect, Line, Quad, Text, Sprite, BlurBehind, Clip, Unclip };
    Kind kind = Kind::Rect;
    Rect rect;            // Rect, Ellipse, RoundedRect, Sprite, Clip, Text (the box the text is
                          // aligned in; lines break only at '\n', never to fit the box)
    Vec2 from, to;        // Line; Quad: its first two corners
    Vec2 third, fourth;   // Quad: its other two corners
    float thickness = 1;  // Line; RoundedRect: the width of its outline, 0 fills it
    Color color;
    float angleDeg = 0;  // Rect and Sprite rotation about their centre
    // The characters live in the list that holds the command, each followed by a '\0' (so a
    // backend may hand data() to a C interface), until that list is cleared or destroyed.
    std::string_view text;  // Text: the string; Sprite: the image path
    std::string_view font;  // Text: a font family name the backend resolves
    float size = 0;         // Text: pixel height; RoundedRect: the corners' radius
    TextAlign align = TextAlign::Left;
    Blend blend = Blend::Over;  // Rect, Ellipse, Line, Sprite
    // Ellipse: the colour at the centre fades through a halo to nothing at the rim; Line: from
    // the axis to nothing at either side.
    bool soft = false;

    DrawCommand() = default;
    // Made field by field where it is to stay: value-initialising a command in place clears
    // all of it first, which costs more than the fields.
    DrawCommand(Kind k, Rect r, Color c) : kind(k), rect(r), color(c) {}
};

class DrawList {
public:
    // Takes room for a busy frame's commands and texts at once, so the first frames drawn do
    // not grow the list step by step.
    DrawList();
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    // Moving hands the buffers over whole, so the texts' views stay where they point.
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    // Inline, with the command made where it stays: the world adds hundreds a frame.
    void FillRect(Rect r, Color c, float angleDeg = 0) { Add(DrawCommand::Kind::Rect, r, c).angleDeg = angleDeg; }
    void FillEllipse(Rect r, Color c) { Add(DrawCommand::Kind::Ellipse, r, c); }
    // A rectangle with round corners of `radius` (a pill at half its height), filled, or only its
    // outline `outline` wide inside its edge.
    void FillRoundedRect(Rect r, float radius, Color c, float outline = 0);
    void Line(Vec2 from, Vec2 to, float thickness, Color c);
    // A convex four-sided shape, its corners in order round it (a facet, a tapered limb); a
    // triangle when two corners meet.
    void FillQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color, Blend blend = Blend::Over);
    void Text(std::string_view text, Rect box, float size, Color c, TextAlign align, std::string_view font = {});
    void Sprite(std::string_view path, Rect r, Color tint, float angleDeg = 0, Blend blend = Blend::Over);
    // Light added over what lies under (lasers, charge glows, sparks): a disc brightest at its
    // centre, its core fading through a halo to nothing at the rim.
    void Glow(Rect r, Color c) {
        DrawCommand& d = Add(DrawCommand::Kind::Ellipse, r, c);
        d.blend = Blend::Add;
        d.soft = true;
    }
    // A beam of added light, brightest along the line and fading to nothing `thickness / 2`
    // to either side.
    void GlowLine(Vec2 from, Vec2 to, float thickness, Color c);
    // Everything drawn so far shows blurred inside `r`, at `opacity` (a backdrop behind panels).
    void BlurBehind(Rect r, float opacity);

    // Multiplies the colour of every command from `first` on by `tint` (the world under coloured light).
    void Tint(size_t first, Color tint);
    // What follows, up to the matching PopClip, is drawn only inside `r` (and inside every clip
    // pushed before it).
    void PushClip(Rect r);
    void PopClip();

    void Clear() {
        commands_.clear();
        chars_.clear();
    }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    DrawCommand& Add(DrawCommand::Kind kind, Rect rect, Color color) {
        return commands_.emplace_back(kind, rect, color);
    }
    // A copy of `s` in the list's own characters.
    std::string_view Keep(std::string_view s);
    // Points every command's texts at `to`, a copy of the characters now at `from`.
    void Rebase(const char* from, const char* to);

    std::vector<DrawCommand> commands_;
    std::vector<char> chars_;
};

}  // namespace engine
