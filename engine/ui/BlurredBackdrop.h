// SPDX-License-Identifier: MIT
#pragma once
// The game view, blurred, behind the interface: everything drawn before it in the frame shows
// through it softened, at the opacity of the groups above it. A window backend carries that
// out; without a window it is only a command in the draw list.
#include "engine/ui/UIElement.h"

namespace engine {

class BlurredBackdrop : public UIElement {
public:
    void DrawUI(DrawList& out, float alpha) const override;
};

}  // namespace engine
