// SPDX-License-Identifier: MIT
#pragma once
// An on/off control: a click flips it; in a group, switching one on switches the others off.
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UIElement.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    ToggleGroup* group = nullptr;
    // Shown (enabled) only while the toggle is on: a tick, a lit lamp.
    Image* graphic = nullptr;
    // A switch that reads either way: what shows only while it is on, and only while it is off.
    std::vector<UIElement*> shownWhileOn, shownWhileOff;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged only when the value changes. In a group that does not allow every
    // toggle off, the last one on stays on.
    void SetIsOn(bool on);

    void Awake() override;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    friend class ToggleGroup;
    void Set(bool on);
    void ShowFaces() const;
    void SwitchOffForGroup();
    bool isOn_ = false;
};

}  // namespace engine
