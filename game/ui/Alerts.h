// SPDX-License-Identifier: MIT
#pragma once
// The alerts for the advertising and connectivity hooks: overlays that outside callers open
// and whose close controls close them. The continue offer's alert and the quit dialog belong
// to the game flow.
#include "game/ui/Panels.h"

class Alerts {
public:
    Panels::Panel* adsFailureAlert = nullptr;
    Panels::Panel* connectionErrorCrystalsAlert = nullptr;
    Panels::Panel* loadingAlert = nullptr;

    void CloseConnectionErrorCrystalsAlert() { Panels::CloseOverlay(connectionErrorCrystalsAlert); }
    void CloseAdsFailureAlert() { Panels::CloseOverlay(adsFailureAlert); }
};
