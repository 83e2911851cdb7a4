#pragma once
// What a frame draws, in logical screen pixels (origin top-left, y down), in painter's order.
// The game fills it headless too; only a window backend turns it into pixels.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct DrawCommand {
    enum class Kind { Rect, Ellipse, Line, Text, Sprite, BlurBehind, Clip, Unclip };
    Kind kind = Kind::Rect;
    Rect rect;             // Rect, Ellipse, Sprite, Clip, Text (the box the text is aligned in; lines
                           // break only at '\n', never to fit the box)
    Vec2 from, to;         // Line
    float thickness = 1;   // Line
    Color color;
    float angleDeg = 0;    // Rect and Sprite rotation about their centre
    std::string text;      // Text: the string; Sprite: the image path
    std::string font;      // Text: a font family name the backend resolves
    float size = 0;        // Text: pixel height
    TextAlign align = TextAlign::Left;
};

class DrawList {
public:
    void FillRect(Rect r, Color c, float angleDeg = 0);
    void FillEllipse(Rect r, Color c);
    void Line(Vec2 from, Vec2 to, float thickness, Color c);
    void Text(const std::string& text, Rect box, float size, Color c, TextAlign align,
              const std::string& font = {});
    void Sprite(const std::string& path, Rect r, Color tint, float angleDeg = 0);
    // Everything drawn so far shows blurred inside `r`, at `opacity` (a backdrop behind panels).
    void BlurBehind(Rect r, float opacity);

    // Multiplies the colour of every command from `first` on by `tint` (the world under coloured light).
    void Tint(size_t first, Color tint);
    // What follows, up to the matching PopClip, is drawn only inside `r` (and inside every clip
    // pushed before it).
    void PushClip(Rect r);
    void PopClip();

    void Clear() { commands_.clear(); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    DrawCommand& Add(DrawCommand::Kind kind, Rect rect, Color color);
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
