// SPDX-License-Identifier: MIT
#include "engine/render/BackdropSchedule.h"

#include <string_view>

namespace engine {

namespace {

// FNV-1a, over the bytes of each field in turn.
class Fingerprint {
public:
    // The hash carries over from call to call, so the order of the fields counts too; the product
    // wraps modulo 2^64.
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void Add(float v) { Add(&v, sizeof v); }
    void Add(Rect r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(std::string_view s) {
        const std::size_t size = s.size();
        // The length goes in ahead of the characters: without it, text "ab" with font "c" would
        // hash the same as "a" with "bc".
        Add(&size, sizeof size);
        Add(s.data(), s.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t ViewFingerprint(const DrawCommand* commands, std::size_t count, Color clear) {
    Fingerprint f;
    f.Add(clear);
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& c = commands[i];
        // Fields are added one by one, since the raw bytes of a command would bring in padding and
        // the addresses its texts point to.
        const int kind = static_cast<int>(c.kind), align = static_cast<int>(c.align), blend = static_cast<int>(c.blend),
                  soft = c.soft ? 1 : 0;
        f.Add(&kind, sizeof kind);
        f.Add(c.rect);
        f.Add(c.from);
        f.Add(c.to);
        f.Add(c.third);
        f.Add(c.fourth);
        f.Add(&blend, sizeof blend);
        f.Add(&soft, sizeof soft);
        f.Add(c.thickness);
        f.Add(c.color);
        f.Add(c.angleDeg);
        f.Add(c.text);
        f.Add(c.font);
        f.Add(c.size);
        f.Add(&align, sizeof align);
    }
    return f.value();
}

bool BackdropSchedule::Remake(std::uint64_t view) {
    ++framesSinceMade_;
    // Compares with the view last made, not last seen. After a remake, three frames with a changed
    // view return false and the fourth true; still frames count too, so a change after a long
    // still stretch is taken at once.
    if (kept_ && (view == keptView_ || framesSinceMade_ < kMovingInterval)) return false;
    kept_ = true;
    keptView_ = view;
    framesSinceMade_ = 0;
    return true;
}

}  // namespace engine
