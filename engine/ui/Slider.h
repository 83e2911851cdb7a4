// SPDX-License-Identifier: MIT
#pragma once
// A value between two ends chosen along a track: a finger or the mouse sets it where it
// presses and follows while held; with the focus, Left and Right step it. The fill and the
// handle, when given, are elements inside the slider that it moves to show the value.
#include "engine/Event.h"
#include "engine/ui/NavigationHandlers.h"
#include "engine/ui/UIElement.h"

namespace engine {

class Slider : public Selectable, public MoveHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float step = 0.1f;            // what one key press moves
    bool wholeNumbers = false;    // the value is rounded to a whole number
    UIElement* fill = nullptr;    // stretched from the left edge to the value
    UIElement* handle = nullptr;  // centred on the value
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped to the ends (and rounded when whole); raises onValueChanged only when it changes.
    void SetValue(float value);
    // Sets the value without telling anyone: for showing a stored value.
    void SetValueWithoutNotify(float value);
    // How far along the track the value lies, 0 to 1.
    float NormalizedValue() const;

    void Awake() override { Show(); }
    bool FollowsPointer() const override { return true; }
    void OnPointer(Vec2 screenPoint) override;
    bool OnMove(Vec2 direction, const Selectable* focused) override;

private:
    float Fitted(float value) const;
    void Show();
    float value_ = 0;
};

}  // namespace engine
