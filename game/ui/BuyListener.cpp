// SPDX-License-Identifier: MIT
#include "game/ui/BuyListener.h"

#include "game/ui/GUIManager.h"

// Relies on onClick firing before onPointerClick: the first sets clickTaken, the second sounds
// access denied if it is unset, then clears it for the next tap.
void BuyListener::Start() {
    if (!buyButton) return;
    clickToken = buyButton->onClick.Subscribe([this] { clickTaken = true; });
    pointerToken = buyButton->onPointerClick.Subscribe([this] {
        if (!clickTaken)
            if (GUIManager* gui = GUIManager::Instance()) gui->AccessDeniedSfx();
        clickTaken = false;
    });
}

void BuyListener::OnDestroy() {
    // Zero means Start subscribed nothing.
    if (!buyButton || !pointerToken) return;
    buyButton->onClick.Unsubscribe(clickToken);
    buyButton->onPointerClick.Unsubscribe(pointerToken);
}
