// SPDX-License-Identifier: MIT
#pragma once
// On a store row's buy button: a tap the button refused (the player cannot afford the item)
// sounds access denied; a tap that bought says nothing more here.
#include "engine/Component.h"
#include "engine/ui/UIElement.h"

class BuyListener : public engine::Component {
public:
    engine::Button* buyButton = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    // The button reacts before the click is reported, and a buy of the last affordable unit
    // makes it non-interactable at once: whether it took this click is noted as it happens.
    bool clickTaken = false;
    int clickToken = 0;
    int pointerToken = 0;
};
