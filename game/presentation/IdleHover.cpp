// SPDX-License-Identifier: MIT
#include "game/presentation/IdleHover.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/ui/UIElement.h"

void IdleHover::Update() {
    if (!body || !flame) return;
    if (!placed_) {
        placed_ = true;
        restY_ = body->rect.y;
        flameHeight_ = flame->rect.h;
    }
    constexpr float kTau = 6.2831853f;
    const float t = static_cast<float>(context().time.realtimeSinceStartup);
    body->rect.y = restY_ - lift * std::sin(kTau * t / period);
    // Two quick waves out of step: a flicker that never repeats visibly, and is the same every run.
    const float flicker = 0.88f + 0.08f * std::sin(t * 23.0f) + 0.04f * std::sin(t * 37.0f + 1.3f);
    flame->rect.h = flameHeight_ * flicker;
}
