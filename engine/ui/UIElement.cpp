// SPDX-License-Identifier: MIT
#include "engine/ui/UIElement.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SpriteSize.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Places interface elements on the screen and draws images, texts and controls there. A frame
// (origin, growth, scale) passes from each element to those inside it: Place() turns a layout
// rectangle into a screen one and Inside() derives the next frame. DrawUI() finds its place by
// climbing the parents, while DrawPlaced() takes one already worked out. Texts go through a cached
// layout, which LayOutWaiting() can fill ahead of the first drawing.
constexpr float kFocusFrame = 6;  // thickness of the focus frame, outside the control
constexpr float kFocusGap = 4;    // between a rounded control and its ring, so the ring reads as one

// Tests the object's own group first, then those above, and stops at the first that fails; with no
// groups at all the answer is true.
template <class Test>
bool AllGroups(const GameObject& obj, Test test) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !test(*g)) return false;
    return true;
}

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

constexpr float kShineGap = 0.04f, kShineHeight = 0.42f;  // of the face's height

// The light over a rounded face's upper part, inside `face` (the face within its rim, its
// corners of `radius`): its own corners, rounder for its lower height, sit straight under the
// face's, so they stay inside them.
Rect ShineOf(Rect face, float radius) {
    const float gap = face.h * kShineGap, height = face.h * kShineHeight;
    // For a face 100 high the light is 42 high, so its own radius is at most 21. A face radius of
    // 30 then insets it by 30 - 21 = 9; a radius of 10 would give 0, so the gap of 4 is used.
    const float inset = std::max(radius - std::min(radius, height * 0.5f), gap);
    return {face.x + inset, face.y + gap, face.w - 2 * inset, height};
}

// A rounded face: its fill, light over its upper part, then the rim.
void DrawShaped(DrawList& out, const Shape& shape, Rect r, Color fill, float alpha, float scale) {
    const float rim = shape.rimWidth * scale;
    // Held to half the shorter side: a radius of 100 on a 200 by 60 rectangle becomes 30.
    const float radius = std::min(shape.radius * scale, std::min(r.w, r.h) * 0.5f);
    out.FillRoundedRect(r, radius, fill);
    if (const Color shine = Faded(shape.shine, alpha); shine.a > 0) {
        const Rect face{r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim};
        const float inner = std::max(radius - rim, 0.0f);
        out.FillRoundedRect(ShineOf(face, inner), std::min(inner, face.h * kShineHeight * 0.5f), shine);
    }
    if (const Color edge = Faded(shape.rim, alpha); edge.a > 0 && rim > 0) out.FillRoundedRect(r, radius, edge, rim);
}

void DrawLook(DrawList& out, const Look& look, Rect r, float alpha, float scale) {
    const Color c = Faded(look.color, alpha);
    // A fully transparent colour skips everything, so a shape's rim and shine are not drawn
    // without a fill either.
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    if (!look.sprite.empty())
        out.Sprite(look.sprite, r, c);
    else if (!look.shape.IsPlain())
        DrawShaped(out, look.shape, r, c, alpha, scale);
    else
        out.FillRect(r, c);
}

}  // namespace

// Moves each edge by its anchor's share of the parent's growth, then scales. With x 10, w 100 and
// a growth of 200, the default anchors give x 110, w 100; stretched ones give x 10, w 300.
Rect Place(const UIElement& e, const UIFrame& parent) {
    const Anchors& a = e.anchors;
    const Vec2 g = parent.growth;
    const float x = e.rect.x + a.min.x * g.x, y = e.rect.y + a.min.y * g.y;
    const float w = e.rect.w + (a.max.x - a.min.x) * g.x, h = e.rect.h + (a.max.y - a.min.y) * g.y;
    const float s = parent.scale;
    return {parent.origin.x + x * s, parent.origin.y + y * s, w * s, h * s};
}

// Hands on only the growth this element took itself: with equal anchor points that is zero, so the
// elements inside keep their laid-out places. The scale passes through unchanged.
UIFrame Inside(const UIElement& e, const UIFrame& parent) {
    const Rect r = Place(e, parent);
    const Anchors& a = e.anchors;
    return {{r.x, r.y}, {(a.max.x - a.min.x) * parent.growth.x, (a.max.y - a.min.y) * parent.growth.y}, parent.scale};
}

// A canvas on the object itself wins over its parents. Otherwise the nearest element above
// answers, itself asking upwards through FrameInside(), so the cost grows with the depth; objects
// without an element are passed over.
UIFrame UIElement::FrameGiven() const {
    if (auto* canvas = gameObject().GetComponent<CanvasScaler>()) return canvas->ScreenFrame();
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* e = p->GetComponent<UIElement>()) return e->FrameInside();
    return {};
}

UIFrame UIElement::FrameInside() const { return Inside(*this, FrameGiven()); }

Rect UIElement::ScreenRect() const { return Place(*this, FrameGiven()); }

bool UIElement::IsVisible() const { return IsActiveAndEnabled() && CanvasGroup::EffectiveAlpha(gameObject()) > 0; }

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float a = 1;
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>()) a *= g->alpha;
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& obj) {
    return AllGroups(obj, [](const CanvasGroup& g) { return g.interactable; });
}

void Image::SetNativeSize() {
    if (const auto size = SpriteSize(sprite)) {
        rect.w = size->x;
        rect.h = size->y;
    }
}

Rect Image::SpriteRect(Rect box) const {
    // DrawPlaced() has already cut the box of a horizontal or vertical fill, so fitting the
    // sprite's proportions into what is left would resize the picture as the fill changes.
    if (!preserveAspect || fillMethod != FillMethod::None) return box;
    if (measuredSprite_ != sprite) {  // read once for each sprite the image shows
        measuredSprite_ = sprite;
        // A size that cannot be read is remembered as well, so the file is not tried again at each
        // drawing.
        spriteSize_ = SpriteSize(sprite).value_or(Vec2{});
    }
    return FitInside(box, spriteSize_);
}

void Image::DrawUI(DrawList& out, float alpha) const { DrawPlaced(out, {ScreenRect(), alpha, true, CanvasScale()}); }

void Image::DrawPlaced(DrawList& out, const UIPlacement& at) const {
    Rect r = at.rect;
    if (fillMethod == FillMethod::Horizontal) r.w *= Clamp01(fillAmount);
    // Fills from the bottom up: a box at y 20, 100 high, with fillAmount 0.3 is drawn from y 90 to
    // 120.
    if (fillMethod == FillMethod::Vertical) {
        float h = r.h * Clamp01(fillAmount);
        r.y += r.h - h;
        r.h = h;
    }
    Color c = color;
    c.a *= at.alpha;
    if (r.w <= 0 || r.h <= 0 || c.a <= 0 || (pictureOnly && sprite.empty())) return;
    if (!sprite.empty())
        out.Sprite(sprite, SpriteRect(r), c);
    else if (!shape.IsPlain())
        DrawShaped(out, shape, r, c, at.alpha, at.scale);
    else
        out.FillRect(r, c);
}

// Colour and alignment are left out because they are applied at drawing. A new property that
// changes the lines must join LayoutKey, this test and the copying in Layout(), or old lines stay
// on the screen.
bool Text::LaidOutAsNow() const {
    const LayoutKey& k = cachedKey_;
    return hasCache_ && k.text == text && k.font == font && k.fontSize == fontSize && k.minFontSize == minFontSize &&
           k.w == rect.w && k.h == rect.h && k.wrap == wrap;
}

const TextBlock& Text::Layout() const {
    if (!LaidOutAsNow()) {
        TextLayout::Layout(*this, cached_, trial_);
        LayoutKey& k = cachedKey_;  // field by field: assigning a string reuses its room
        k.text = text;
        k.font = font;
        k.fontSize = fontSize;
        k.minFontSize = minFontSize;
        k.w = rect.w;
        k.h = rect.h;
        k.wrap = wrap;
        hasCache_ = true;
    }
    // Refers to the cache itself, so a later layout of this text rewrites what the caller holds.
    return cached_;
}

namespace {

// Texts awoken and not laid out yet; the room is kept once emptied, so a text made during play
// costs no allocation here.
struct WaitingTexts {
    std::vector<Ref<Text>> texts;
    // The first text not handled yet; moving it on avoids shifting the list for each text taken.
    std::size_t next = 0;
};

WaitingTexts& Waiting() {
    static auto& waiting = *new WaitingTexts;
    return waiting;
}

}  // namespace

void Text::Awake() {
    // A text that is empty now is not queued; if it gets words later, it is laid out when first
    // drawn.
    if (!text.empty()) Waiting().texts.push_back(SelfRef<Text>());
}

void Text::LayOutWaiting(std::chrono::steady_clock::time_point until) {
    WaitingTexts& w = Waiting();
    // The clock is read before each text, so a single long layout can run past `until`.
    while (w.next < w.texts.size() && std::chrono::steady_clock::now() < until) {
        if (const Text* t = w.texts[w.next++].get(); t && !t->text.empty()) t->Layout();
    }
    // Emptied only when all are handled; until then new texts join at the end and keep their
    // order.
    if (w.next == w.texts.size()) {
        w.texts.clear();
        w.next = 0;
    }
}

void Text::DrawUI(DrawList& out, float alpha) const { DrawPlaced(out, {ScreenRect(), alpha, true, CanvasScale()}); }

void Text::DrawPlaced(DrawList& out, const UIPlacement& at) const {
    Color c = color;
    c.a *= at.alpha;
    if (text.empty() || c.a <= 0) return;
    // Laid out in layout pixels, in the element's own rectangle, and drawn at the canvas's scale.
    const TextBlock& block = Layout();
    const Rect box = at.rect;
    const float s = at.scale, lineHeight = block.lineHeight * s;
    float y = box.y;
    // A block 60 high in a box of 100 starts 20 down; one taller than its box gets a negative
    // offset and overflows equally above and below.
    if (verticalAlignment == VerticalAlign::Middle) y += (box.h - block.size.y * s) * 0.5f;
    if (verticalAlignment == VerticalAlign::Bottom) y += box.h - block.size.y * s;
    for (const auto& line : block.lines) {
        out.Text(line, {box.x, y, box.w, lineHeight}, block.fontSize * s, c, alignment, font);
        y += lineHeight;
    }
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

// Disabled goes before pressed, and pressed before hover. The groups' answer comes from the
// caller, so the interface's walk need not climb the parents again for each control.
const Look& Selectable::LookWithin(bool groupsInteractable) const {
    if (!(interactable && IsActiveAndEnabled() && groupsInteractable)) return disabled;
    if (pressed_) return pressed;
    return hovered_ && hover ? *hover : normal;
}

const Look& Selectable::CurrentLook() const { return LookWithin(IsInteractable()); }

void Selectable::DrawUI(DrawList& out, float alpha) const {
    DrawLook(out, CurrentLook(), ScreenRect(), alpha, CanvasScale());
}

void Selectable::DrawPlaced(DrawList& out, const UIPlacement& at) const {
    DrawLook(out, LookWithin(at.interactable), at.rect, at.alpha, at.scale);
}

void Selectable::DrawFocus(DrawList& out) const {
    const Rect r = ScreenRect();
    const float scale = CanvasScale(), t = kFocusFrame * scale;
    if (const float radius = CurrentLook().shape.radius * scale; radius > 0) {  // a ring of the control's own shape
        // At scale 1 this is 4 + 6 = 10: the ring's outer edge lies 10 outside the control, and
        // its thickness of 6 leaves the gap of 4.
        const float away = kFocusGap * scale + t;
        out.FillRoundedRect({r.x - away, r.y - away, r.w + 2 * away, r.h + 2 * away}, radius + away, focusColor, t);
        return;
    }
    // The top and bottom strips take the corners and the side strips only the control's height, so
    // a translucent colour is not laid twice.
    out.FillRect({r.x - t, r.y - t, r.w + 2 * t, t}, focusColor);
    out.FillRect({r.x - t, r.y + r.h, r.w + 2 * t, t}, focusColor);
    out.FillRect({r.x - t, r.y, t, r.h}, focusColor);
    out.FillRect({r.x + r.w, r.y, t, r.h}, focusColor);
}

void Selectable::PerformClick() {
    // The control may be destroyed or switched off by its own action; the reference says so.
    Ref<Selectable> self = SelfRef<Selectable>();
    if (IsInteractable()) OnClick();
    // After OnClick() no member may be touched before this test, as the control may be gone.
    if (self) onPointerClick.Raise();
}

}  // namespace engine
