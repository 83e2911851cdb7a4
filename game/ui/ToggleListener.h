// SPDX-License-Identifier: MIT
#pragma once
// On a store row's equip toggle: after the toggle has taken a tap, the sound of what happened
// (equipped or unequipped), or access denied when the row's amount reads 0.
#include "engine/Component.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"

class ToggleListener : public engine::Component {
public:
    engine::Toggle* toggleElement = nullptr;
    engine::Text* amount = nullptr;  // may be left empty

    void Start() override;
    void OnDestroy() override;

private:
    void OnPointerClick();
    int pointerToken = 0;
};
