#pragma once
// Interface elements: rectangles in logical screen pixels (origin top-left), placed relative
// to the nearest parent element. Drawn over the world, in hierarchy order, faded by the
// opacity of the groups above them.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class UIElement : public Component {
public:
    Rect rect;
    Rect ScreenRect() const;
    virtual void DrawUI(DrawList&, float) const {}
};

// A group of elements with a shared opacity and whether they take touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Product of the alphas of this object's groups and its parents'.
    static float EffectiveAlpha(const GameObject& obj);
    static bool EffectiveInteractable(const GameObject& obj);
};

class Image : public UIElement {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    Color color;
    std::string sprite;        // image path; empty draws a plain rectangle of `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;      // the drawn fraction, for filled images
    void DrawUI(DrawList& out, float alpha) const override;
};

class Text : public UIElement {
public:
    std::string text;
    float fontSize = 48;
    Color color;
    TextAlign alignment = TextAlign::Center;
    std::string font;          // family name: "sans", "sans-bold", "cjk"
    void DrawUI(DrawList& out, float alpha) const override;
};

class Button : public UIElement {
public:
    bool interactable = true;
    Event<> onClick;
    // A touch released over the button; taken by the topmost interactable one.
    void Click() { onClick.Raise(); }
};

}  // namespace engine
