// SPDX-License-Identifier: MIT
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    if (group) group->Register(*this);
    ShowFaces();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    if (group) {
        group->Register(*this);
        if (!on && !group->allowSwitchOff) return;  // the one that is on stays on
    }
    Set(on);
    // The others go off once this one reads as on, each raising its own change before this one's.
    if (on && group) group->SwitchOthersOff(*this);
    onValueChanged.Raise(on);
}

void Toggle::Set(bool on) {
    isOn_ = on;
    ShowFaces();
}

void Toggle::ShowFaces() const {
    if (graphic) graphic->SetEnabled(isOn_);
    for (UIElement* e : shownWhileOn) e->SetEnabled(isOn_);
    for (UIElement* e : shownWhileOff) e->SetEnabled(!isOn_);
}

void Toggle::SwitchOffForGroup() {
    if (!isOn_) return;
    Set(false);
    onValueChanged.Raise(false);
}

}  // namespace engine
