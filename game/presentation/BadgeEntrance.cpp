// SPDX-License-Identifier: MIT
#include "game/presentation/BadgeEntrance.h"

#include "engine/Context.h"
#include "engine/ui/UIElement.h"

void BadgeEntrance::Update() {
    if (!group || !element) return;
    if (group->alpha <= 0) {  // hidden: back at rest, ready for the next entrance
        if (entering_) element->rect.x = restX_;
        shown_ = entering_ = false;
        return;
    }
    if (!shown_) {
        shown_ = entering_ = true;
        since_ = context().time.realtimeSinceStartup;
        restX_ = element->rect.x;
    }
    if (!entering_) return;
    const float t = seconds > 0 ? static_cast<float>(context().time.realtimeSinceStartup - since_) / seconds : 1;
    Step(t);
}

void BadgeEntrance::Step(float t) {
    if (t >= 1) {
        element->rect.x = restX_;
        group->alpha = 1;
        entering_ = false;
        return;
    }
    // Ease-out with a little overshoot past its place (a back curve), then settling.
    constexpr float kBack = 1.7f;
    const float u = t - 1;
    const float eased = 1 + (kBack + 1) * u * u * u + kBack * u * u;
    element->rect.x = restX_ + fromRight * (1 - eased);
    // Never quite 0 on the way in, which would read as hidden on the next frame.
    group->alpha = 0.05f + 0.95f * engine::Clamp01(t * 2.5f);
}
