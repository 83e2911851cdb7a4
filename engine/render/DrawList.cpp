#include "engine/render/DrawList.h"

namespace engine {

DrawCommand& DrawList::Add(DrawCommand::Kind kind, Rect rect, Color color) {
    DrawCommand& d = commands_.emplace_back();
    d.kind = kind;
    d.rect = rect;
    d.color = color;
    return d;
}

void DrawList::FillRect(Rect r, Color c, float angleDeg) {
    Add(DrawCommand::Kind::Rect, r, c).angleDeg = angleDeg;
}

void DrawList::FillEllipse(Rect r, Color c) { Add(DrawCommand::Kind::Ellipse, r, c); }

void DrawList::Line(Vec2 from, Vec2 to, float thickness, Color c) {
    DrawCommand& d = Add(DrawCommand::Kind::Line, {}, c);
    d.from = from;
    d.to = to;
    d.thickness = thickness;
}

void DrawList::Text(const std::string& text, Rect box, float size, Color c, TextAlign align,
                    const std::string& font) {
    DrawCommand& d = Add(DrawCommand::Kind::Text, box, c);
    d.text = text;
    d.size = size;
    d.align = align;
    d.font = font;
}

void DrawList::Sprite(const std::string& path, Rect r, Color tint, float angleDeg) {
    DrawCommand& d = Add(DrawCommand::Kind::Sprite, r, tint);
    d.text = path;
    d.angleDeg = angleDeg;
}

void DrawList::Tint(size_t first, Color tint) {
    if (tint.r == 1 && tint.g == 1 && tint.b == 1) return;
    for (size_t i = first; i < commands_.size(); ++i) {
        Color& c = commands_[i].color;
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
    }
}

void DrawList::BlurBehind(Rect r, float opacity) { Add(DrawCommand::Kind::BlurBehind, r, {0, 0, 0, opacity}); }

void DrawList::PushClip(Rect r) { Add(DrawCommand::Kind::Clip, r, {}); }

void DrawList::PopClip() { Add(DrawCommand::Kind::Unclip, {}, {}); }

}  // namespace engine
