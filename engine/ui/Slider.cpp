// SPDX-License-Identifier: MIT
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fitted(float value) const {
    // The ends may be given in reverse, but std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (!std::isfinite(value)) return value_;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float fitted = Fitted(value);
    if (fitted == value_) return;
    value_ = fitted;
    // The value and the elements are up to date before listeners run.
    Show();
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fitted(value);
    Show();
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    // Reversed ends work too: from 10 down to 0, a value of 4 gives -6 / -10 = 0.6.
    return span == 0 ? 0 : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::OnPointer(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    const Rect r = ScreenRect();
    if (r.w <= 0) return;
    const float along = std::clamp((screenPoint.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(minValue + along * (maxValue - minValue));
}

bool Slider::OnMove(Vec2 direction, const Selectable* focused) {
    // Only with the focus; up and down still move it.
    if (focused != this || direction.x == 0 || direction.y != 0) return false;
    // At an end SetValue changes nothing and raises nothing, yet the key still counts as taken, so
    // the focus stays.
    SetValue(value_ + (direction.x > 0 ? step : -step));
    return true;
}

void Slider::Show() {
    const float along = NormalizedValue() * rect.w;
    if (fill) fill->rect = {0, fill->rect.y, along, fill->rect.h};
    // On a track 200 wide, a handle 20 wide at the halfway value gets x = 90.
    if (handle) handle->rect.x = along - handle->rect.w * 0.5f;
}

}  // namespace engine
