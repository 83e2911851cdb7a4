// SPDX-License-Identifier: MIT
#pragma once
// The root of an interface laid out for one screen size, fitted to the screen it shows on, as
// phone games do: its rectangle is the size the layout was made for (1080 x 1920, say), scaled
// by whichever of the screen's width or height keeps all of it on the screen, and stretched
// over the rest of the screen along the other axis, where the elements' anchors say where they
// go (a HUD's corners to the screen's corners, a menu in the middle).
#include "engine/ui/UIElement.h"

namespace engine {

// The scale that shows all of `layout` on `screen`, and the layout-pixel size the screen then has.
struct CanvasFit {
    float scale = 1;
    Vec2 size;
};
CanvasFit FitCanvas(Vec2 layout, Vec2 screen);

class CanvasScaler : public UIElement {
public:
    CanvasScaler() { anchors = Anchors::Stretch(); }
    // What the canvas is placed in: the whole screen (Input::ScreenSize), at the fitting scale.
    UIFrame ScreenFrame() const;
};

}  // namespace engine
