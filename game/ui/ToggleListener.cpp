// SPDX-License-Identifier: MIT
#include "game/ui/ToggleListener.h"

#include "game/ui/GUIManager.h"

// Answers each click on the toggle with one sound, from Start until OnDestroy gives the token
// back.
void ToggleListener::Start() {
    if (toggleElement) pointerToken = toggleElement->onPointerClick.Subscribe([this] { OnPointerClick(); });
}

// The subscribed lambda holds this, so it must not outlive the component.
void ToggleListener::OnDestroy() {
    if (toggleElement && pointerToken) toggleElement->onPointerClick.Unsubscribe(pointerToken);
}

void ToggleListener::OnPointerClick() {
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !toggleElement) return;
    // Compared as text; without a label the check is skipped.
    if (amount && amount->text == "0") {
        gui->AccessDeniedSfx();
        return;
    }
    if (toggleElement->IsOn())
        gui->ItemEquipSfx();
    else
        gui->ItemUnequipSfx();
}
