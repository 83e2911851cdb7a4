// SPDX-License-Identifier: MIT
#pragma once
// The interface's one button style, in three sizes: a face in the button colour with a rim of
// the accent and light over its upper half, brighter under the mouse, lit when pressed, grey
// when it cannot act; the keyboard's focus ring follows its shape. Large and medium buttons
// are pills, small ones (a symbol, a price, a page arrow) rounded tiles.
#include "engine/Math.h"
#include "engine/ui/UIElement.h"

namespace style {

enum class ButtonSize { Large, Medium, Small };

// The size that suits a control of this rectangle (layout pixels): a tile when it is nearly
// square, else a pill, large from 180 pixels high.
ButtonSize ButtonSizeOf(engine::Rect rect);

// Gives the control the style's normal, hover, pressed and disabled looks at that size.
void StyleButton(engine::Selectable& control, ButtonSize size);

}  // namespace style
