// SPDX-License-Identifier: MIT
#include "game/ui/WatchBar.h"

#include <utility>

#include "engine/GameObject.h"

// Sets the bar's labels and lamp from the state the caller passes, and tells the caller which
// control a point falls on. It keeps no playback state, so Show must be called again after each
// change.
void WatchBar::Show(bool paused, bool fast) {
    if (!watchPanel) return;
    watchPanel->alpha = 1;
    watchPanel->blocksRaycasts = false;
    if (pauseLabel) pauseLabel->SetActive(!paused);
    if (resumeLabel) resumeLabel->SetActive(paused);
    if (fastLamp) fastLamp->gameObject().SetActive(fast);
}

std::optional<WatchBar::Control> WatchBar::ControlAt(engine::Vec2 point) const {
    const std::pair<engine::UIElement*, Control> controls[] = {
        {pauseControl, Control::Pause}, {fastControl, Control::Fast}, {leaveControl, Control::Leave}};
    // Tried in the order listed: where two rectangles overlap, the earlier control wins.
    for (const auto& [element, control] : controls) {
        if (!element) continue;
        if (element->ScreenRect().Contains(point)) return control;
    }
    return std::nullopt;
}
