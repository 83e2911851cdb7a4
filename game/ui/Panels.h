// SPDX-License-Identifier: MIT
#pragma once
// What every screen does with its panels: a panel shown or hidden with its controls, an overlay
// opened or closed over whatever is in front, and the one full-screen panel in front, shown
// over the blurred game.
#include <string>

#include "engine/ui/UIElement.h"

class Panels {
public:
    using Panel = engine::CanvasGroup;

    // The scene sets its first value (the main menu), since the first switch hides it.
    Panel* currentPanel = nullptr;

    static void ShowPanel(Panel* panel);
    static void HidePanel(Panel* panel);
    static void OpenOverlay(Panel* overlay);
    static void CloseOverlay(Panel* overlay);
    void ShowCurrentPanel();
    void HideCurrentPanel();
    void SwitchPanel(Panel* panel);
    std::string GetNameCurrentPanel() const;
};
