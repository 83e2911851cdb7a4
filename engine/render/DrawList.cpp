#include "engine/render/DrawList.h"

namespace engine {

void DrawList::FillRect(Rect r, Color c, float angleDeg) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Rect;
    d.rect = r;
    d.color = c;
    d.angleDeg = angleDeg;
    commands_.push_back(std::move(d));
}

void DrawList::FillEllipse(Rect r, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Ellipse;
    d.rect = r;
    d.color = c;
    commands_.push_back(std::move(d));
}

void DrawList::Line(Vec2 from, Vec2 to, float thickness, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Line;
    d.from = from;
    d.to = to;
    d.thickness = thickness;
    d.color = c;
    commands_.push_back(std::move(d));
}

void DrawList::Text(const std::string& text, Rect box, float size, Color c, TextAlign align,
                    const std::string& font) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.rect = box;
    d.text = text;
    d.size = size;
    d.color = c;
    d.align = align;
    d.font = font;
    commands_.push_back(std::move(d));
}

void DrawList::Sprite(const std::string& path, Rect r, Color tint, float angleDeg) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Sprite;
    d.rect = r;
    d.text = path;
    d.color = tint;
    d.angleDeg = angleDeg;
    commands_.push_back(std::move(d));
}

}  // namespace engine
