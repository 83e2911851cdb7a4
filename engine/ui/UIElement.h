// SPDX-License-Identifier: MIT
#pragma once
// Interface elements: rectangles in layout pixels (origin top-left), placed relative to the
// nearest parent element. A canvas above them (engine/ui/CanvasScaler.h) turns layout pixels
// into the screen's; without one they are the screen's. Drawn over the world, in hierarchy
// order (later siblings and children on top), faded by the opacity of the groups above them.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

// Where an element stays when its parent is larger than it was laid out (a canvas on a screen
// of another shape than its layout's): its left and top edges keep their distance from the
// point `min` of the parent, its right and bottom edges from the point `max`, both fractions
// of the parent's size. Equal points keep the element's size; {0, 0} to {1, 1} stretches it
// with its parent. The default keeps it at its place from the parent's centre.
struct Anchors {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
    static constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr Anchors Stretch() { return {{0, 0}, {1, 1}}; }
    // Across the parent's whole width at the height `y` (0 top, 1 bottom), and the like.
    static constexpr Anchors StretchAcross(float y) { return {{0, y}, {1, y}}; }
};

// What an element gives the elements inside it: the screen position of its top-left corner, how
// much larger it is than laid out (layout pixels) and the screen pixels a layout pixel takes.
struct UIFrame {
    Vec2 origin;
    Vec2 growth;
    float scale = 1;
};

// Where the interface's walk has placed an element, and what the groups above it make of it.
struct UIPlacement {
    Rect rect;  // on the screen
    float alpha = 1;
    bool interactable = true;  // every group above is interactable
    float scale = 1;           // screen pixels a layout pixel takes
};

class UIElement : public Component {
public:
    Rect rect;  // layout pixels, relative to the parent element's top-left corner
    Anchors anchors;
    // Whether a touch landing on the element is the interface's (a drawn image, a control) or
    // passes to what lies behind (a bare layout rectangle, a label).
    bool raycastTarget = false;
    Rect ScreenRect() const;
    // What the parent (or the element's own canvas) gives the element, and what it gives those inside it.
    UIFrame FrameGiven() const;
    UIFrame FrameInside() const;
    // Screen pixels a layout pixel takes here.
    float CanvasScale() const { return FrameGiven().scale; }
    // Active, enabled and not faded out by its groups.
    bool IsVisible() const;
    virtual void DrawUI(DrawList&, float) const {}
    // Drawing at a place the caller has worked out already (the interface's walk): what
    // DrawUI does, without looking up the parents.
    virtual void DrawPlaced(DrawList& out, const UIPlacement& at) const { DrawUI(out, at.alpha); }

private:
    UIRegistration registration_{*this};
};

// A group of elements with a shared opacity and whether they take touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // the controls inside react
    bool blocksRaycasts = true;  // the elements inside take touches, keeping them from what lies behind
    // Product of the alphas of this object's groups and its parents'.
    static float EffectiveAlpha(const GameObject& obj);
    // Every group on the object and above it is interactable (a group may block touches and
    // still keep its controls from reacting).
    static bool EffectiveInteractable(const GameObject& obj);

private:
    UIRegistration registration_{*this};
};

// What a rectangle drawn without a sprite may be beyond a plain box: round corners, a rim and
// light over its upper part.
struct Shape {
    float radius = 0;  // layout pixels; half the height or more makes a pill
    Color rim{0, 0, 0, 0};
    float rimWidth = 0;  // layout pixels, inside the edge
    Color shine{0, 0, 0, 0};
    bool IsPlain() const { return radius <= 0 && rimWidth <= 0; }
};

class Image : public UIElement {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    Image() { raycastTarget = true; }
    Color color;
    std::string sprite;  // path relative to the resource folder; empty draws a rectangle of `shape`
    Shape shape;
    // An image made for its picture (words lettered on it) draws nothing without one, rather
    // than a rectangle of its colour.
    bool pictureOnly = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // the drawn fraction, for filled images
    // An unfilled sprite is drawn as large as fits inside the rectangle at its own proportions,
    // centred; false stretches it over the rectangle.
    bool preserveAspect = true;
    // Sizes the rectangle to the sprite's own pixel size (kept when the file cannot be read).
    void SetNativeSize();
    void DrawUI(DrawList& out, float alpha) const override;
    void DrawPlaced(DrawList& out, const UIPlacement& at) const override;

private:
    // Where the sprite goes inside `box`: the box, or the part of it that keeps its proportions.
    Rect SpriteRect(Rect box) const;
    mutable std::string measuredSprite_;  // the sprite spriteSize_ was read for
    mutable Vec2 spriteSize_;             // zero when unknown: the sprite is stretched
};

enum class VerticalAlign { Top, Middle, Bottom };

// The lines of a text as they are drawn, at the size chosen to fit its rectangle.
struct TextBlock {
    float fontSize = 0;
    float lineHeight = 0;
    std::vector<std::string> lines;
    Vec2 size;         // of the widest line and all lines together
    bool fits = true;  // inside the rectangle at fontSize (false only when even minFontSize overflows)
};

class Text : public UIElement {
public:
    std::string text;
    float fontSize = 48;
    // Shrinks down to this size, never below, so the text stays inside its rectangle.
    float minFontSize = 10;
    bool wrap = true;  // breaks lines at spaces (or anywhere in a word wider than the rectangle)
    Color color;
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    std::string font;  // family name: "sans", "sans-bold", "cjk"
    // The laid-out lines, computed again only when something they depend on changed.
    const TextBlock& Layout() const;
    // Laid out soon after it is made (on inactive panels, after they are first shown), so the
    // room for its lines and its font's face are taken then rather than in a frame of play that
    // first draws it; but not in the frame it is made: a scene made at once (hundreds of texts,
    // most of them hidden) would measure them all in one long frame. A text drawn before its
    // turn is laid out as it is drawn.
    void Awake() override;
    // Lays out texts made and not laid out yet, in the order they were made, until `until`.
    static void LayOutWaiting(std::chrono::steady_clock::time_point until);
    void DrawUI(DrawList& out, float alpha) const override;
    void DrawPlaced(DrawList& out, const UIPlacement& at) const override;

private:
    struct LayoutKey {
        std::string text, font;
        float fontSize = 0, minFontSize = 0, w = 0, h = 0;
        bool wrap = true;
    };
    bool LaidOutAsNow() const;
    mutable LayoutKey cachedKey_;
    mutable TextBlock cached_;
    mutable TextBlock trial_;  // the sizes tried while shrinking, kept for the next layout
    mutable bool hasCache_ = false;
};

// How a control is drawn in one of its states: a sprite tinted by `color`, or a rectangle of
// `color` without a sprite; fully transparent without a sprite draws nothing.
struct Look {
    Color color{1, 1, 1, 0};
    std::string sprite;
    Shape shape;
};

// Base of the controls: what can be pressed, clicked and focused by the keyboard.
class Selectable : public UIElement {
public:
    Selectable() { raycastTarget = true; }
    bool interactable = true;
    // While not interactable, a touch on the control goes on to what lies below it, as if it
    // were not there: for a control over a place the game itself takes touches.
    bool passesTouchesWhenNotInteractable = false;
    // Where the keyboard's focus starts on the control's screen (otherwise its top-left control):
    // for a screen whose first control should not be pressed by a hasty Enter.
    bool focusFirst = false;
    Look normal, pressed, disabled;
    // Under the mouse, neither pressed nor disabled; none keeps the normal look there.
    std::optional<Look> hover;
    Color focusColor{1.0f, 0.85f, 0.2f, 1};
    // Every click that reaches the control, after it has reacted, whether it is interactable or
    // not: for the sound of a refused tap.
    Event<> onPointerClick;

    // Interactable itself and through every group above it, and active.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool HasFocus() const { return focused_; }   // the keyboard's focus, shown
    bool IsHovered() const { return hovered_; }  // the mouse is over it
    const Look& CurrentLook() const;
    // A control that follows the finger while it is held (a slider) is told where the finger
    // is from the press on, and is never dragged away by a scroll view around it.
    virtual bool FollowsPointer() const { return false; }
    virtual void OnPointer(Vec2 /*screenPoint*/) {}
    void DrawUI(DrawList& out, float alpha) const override;
    void DrawPlaced(DrawList& out, const UIPlacement& at) const override;
    void DrawFocus(DrawList& out) const;

protected:
    // A click on an interactable control: what it does.
    virtual void OnClick() {}

private:
    // The look when the groups above say whether they are interactable.
    const Look& LookWithin(bool groupsInteractable) const;
    friend class EventSystem;
    void PerformClick();
    bool pressed_ = false;
    bool focused_ = false;
    bool hovered_ = false;
};

// The element's rectangle on the screen in the frame its parent gives it, and the frame it
// gives the elements inside it.
Rect Place(const UIElement& e, const UIFrame& parent);
UIFrame Inside(const UIElement& e, const UIFrame& parent);

class Button : public Selectable {
public:
    Event<> onClick;
    // A touch released over the button it was pressed on, or the focused button submitted.
    void Click() { onClick.Raise(); }

protected:
    void OnClick() override { Click(); }
};

}  // namespace engine
