#include "engine/ui/UIElement.h"

#include "engine/GameObject.h"

namespace engine {

Rect UIElement::ScreenRect() const {
    Rect r = rect;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* e = p->GetComponent<UIElement>()) {
            Rect pr = e->ScreenRect();
            r.x += pr.x;
            r.y += pr.y;
            break;
        }
    }
    return r;
}

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float a = 1;
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>()) a *= g->alpha;
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && (!g->interactable || !g->blocksRaycasts))
            return false;
    return true;
}

void Image::DrawUI(DrawList& out, float alpha) const {
    Rect r = ScreenRect();
    if (fillMethod == FillMethod::Horizontal) r.w *= Clamp01(fillAmount);
    if (fillMethod == FillMethod::Vertical) {
        float h = r.h * Clamp01(fillAmount);
        r.y += r.h - h;
        r.h = h;
    }
    Color c = color;
    c.a *= alpha;
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    if (sprite.empty())
        out.FillRect(r, c);
    else
        out.Sprite(sprite, r, c);
}

void Text::DrawUI(DrawList& out, float alpha) const {
    Color c = color;
    c.a *= alpha;
    if (text.empty() || c.a <= 0) return;
    out.Text(text, ScreenRect(), fontSize, c, alignment, font);
}

}  // namespace engine
