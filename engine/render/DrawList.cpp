// SPDX-License-Identifier: MIT
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Records a frame's drawing as a list of commands, with the characters of all texts and fonts
// packed into one buffer beside it. Commands refer to that buffer by views, so whenever the
// characters land in another buffer, by growth or by copying the list, `Rebase` must shift every
// view by its old offset while the old buffer still exists. The drawing methods append a command
// and then fill in what its kind needs.
constexpr size_t kFirstCommands = 1024;
constexpr size_t kFirstChars = 8192;

// An empty view need not point into the buffer, so it has no offset to carry over and is returned
// as it is.
std::string_view Moved(std::string_view s, const char* from, const char* to) {
    return s.empty() ? s : std::string_view(to + (s.data() - from), s.size());
}

}  // namespace

DrawList::DrawList() {
    commands_.reserve(kFirstCommands);
    chars_.reserve(kFirstChars);
}

DrawList::DrawList(const DrawList& other) : commands_(other.commands_), chars_(other.chars_) {
    Rebase(other.chars_.data(), chars_.data());
}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    commands_ = other.commands_;
    chars_ = other.chars_;
    // The copied commands still view the other list's characters until this moves them to the same
    // offsets here.
    Rebase(other.chars_.data(), chars_.data());
    return *this;
}

void DrawList::Rebase(const char* from, const char* to) {
    for (DrawCommand& c : commands_) {
        c.text = Moved(c.text, from, to);
        c.font = Moved(c.font, from, to);
    }
}

std::string_view DrawList::Keep(std::string_view s) {
    if (s.empty()) return {};
    const size_t at = chars_.size();
    // One more for the closing '\0': "abc" kept at 10 needs 14, with its characters at 10 to 12
    // and the terminator at 13.
    const size_t needed = at + s.size() + 1;
    if (needed > chars_.capacity()) {
        // Grown into a new buffer while the old one still stands, so every view (`s` too, when
        // it is one of this list's own texts) can be copied and moved over.
        std::vector<char> bigger;
        // Doubling keeps regrowth rare, while `needed` covers a single text longer than that.
        bigger.reserve(std::max({needed, 2 * chars_.capacity(), kFirstChars}));
        bigger.resize(needed);
        std::copy(chars_.begin(), chars_.end(), bigger.begin());
        std::copy(s.begin(), s.end(), bigger.begin() + static_cast<std::ptrdiff_t>(at));
        // Must come before the swap, while `chars_` is still the buffer the views point into.
        Rebase(chars_.data(), bigger.data());
        chars_.swap(bigger);
    } else {
        // Stays within the capacity, so nothing moves and the earlier views, and `s`, remain
        // valid.
        chars_.resize(needed);
        std::copy(s.begin(), s.end(), chars_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    chars_.back() = '\0';
    return {chars_.data() + at, s.size()};
}

void DrawList::Line(Vec2 from, Vec2 to, float thickness, Color c) {
    DrawCommand& d = Add(DrawCommand::Kind::Line, {}, c);
    d.from = from;
    d.to = to;
    d.thickness = thickness;
}

void DrawList::FillQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color, Blend blend) {
    DrawCommand& q = Add(DrawCommand::Kind::Quad, {}, color);
    q.from = a;
    q.to = b;
    q.third = c;
    q.fourth = d;
    q.blend = blend;
}

void DrawList::GlowLine(Vec2 from, Vec2 to, float thickness, Color c) {
    Line(from, to, thickness, c);
    // `Line` has just appended its command, so the last one is the beam.
    commands_.back().blend = Blend::Add;
    commands_.back().soft = true;
}

void DrawList::Text(std::string_view text, Rect box, float size, Color c, TextAlign align, std::string_view font) {
    // Kept straight into the command: keeping the font may move the text's characters, and
    // only the commands' views are moved along.
    DrawCommand& d = Add(DrawCommand::Kind::Text, box, c);
    // The reference `d` outlives both calls, since `Keep` can reallocate the characters but never
    // the commands.
    d.text = Keep(text);
    d.font = Keep(font);
    d.size = size;
    d.align = align;
}

void DrawList::Sprite(std::string_view path, Rect r, Color tint, float angleDeg, Blend blend) {
    DrawCommand& d = Add(DrawCommand::Kind::Sprite, r, tint);
    d.text = Keep(path);
    d.angleDeg = angleDeg;
    d.blend = blend;
}

void DrawList::Tint(size_t first, Color tint) {
    if (tint.r == 1 && tint.g == 1 && tint.b == 1) return;
    for (size_t i = first; i < commands_.size(); ++i) {
        Color& c = commands_[i].color;
        // Alpha is left alone, so coverage does not change, nor does the opacity a BlurBehind
        // command carries there.
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
    }
}

void DrawList::BlurBehind(Rect r, float opacity) { Add(DrawCommand::Kind::BlurBehind, r, {0, 0, 0, opacity}); }

void DrawList::PushClip(Rect r) { Add(DrawCommand::Kind::Clip, r, {}); }

void DrawList::FillRoundedRect(Rect r, float radius, Color c, float outline) {
    DrawCommand& command = Add(DrawCommand::Kind::RoundedRect, r, c);
    // A radius is held between 0 and half the shorter side: 30 on a 100x40 box becomes 20.
    command.size = std::max(std::min(radius, std::min(r.w, r.h) * 0.5f), 0.0f);
    command.thickness = std::max(outline, 0.0f);
}

void DrawList::PopClip() { Add(DrawCommand::Kind::Unclip, {}, {}); }

}  // namespace engine
