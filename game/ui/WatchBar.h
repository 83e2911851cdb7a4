// SPDX-License-Identifier: MIT
#pragma once
// The bar over a kept run played again in the window: pause (or play on), twice the speed, and
// leave. It draws but takes no touches: the run's own touches land on its game as they did when
// it was played, and the watcher hands the player's clicks to ControlAt.
#include <optional>

#include "engine/Math.h"
#include "engine/ui/UIElement.h"
#include "game/ui/Panels.h"

class WatchBar {
public:
    enum class Control { Pause, Fast, Leave };

    Panels::Panel* watchPanel = nullptr;  // hidden unless a run is watched
    engine::UIElement* pauseControl = nullptr;
    engine::UIElement* fastControl = nullptr;
    engine::UIElement* leaveControl = nullptr;
    engine::GameObject* pauseLabel = nullptr;   // shown while the run plays
    engine::GameObject* resumeLabel = nullptr;  // shown while it is paused or over
    engine::Image* fastLamp = nullptr;          // lit at twice the speed

    void Show(bool paused, bool fast);
    // The control under a point of the screen (pixels, origin top-left), if any.
    std::optional<Control> ControlAt(engine::Vec2 point) const;
};
