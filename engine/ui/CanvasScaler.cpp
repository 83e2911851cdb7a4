// SPDX-License-Identifier: MIT
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

CanvasFit FitCanvas(Vec2 layout, Vec2 screen) {
    if (layout.x <= 0 || layout.y <= 0 || screen.x <= 0 || screen.y <= 0) return {1, layout};
    const float scale = std::min(screen.x / layout.x, screen.y / layout.y);
    return {scale, {screen.x / scale, screen.y / scale}};
}

UIFrame CanvasScaler::ScreenFrame() const {
    const CanvasFit fit = FitCanvas({rect.w, rect.h}, Input::ScreenSize());
    // Placed at the screen's corner whatever its own offset, and grown by what the screen adds.
    return {{-rect.x * fit.scale, -rect.y * fit.scale}, {fit.size.x - rect.w, fit.size.y - rect.h}, fit.scale};
}

}  // namespace engine
