// SPDX-License-Identifier: MIT
#include "game/ui/KeysScreen.h"

#include "game/ui/GUIManager.h"

void KeysScreen::Open(Panels::Panel* from) {
    openedFrom_ = from;
    gui_.panels.SwitchPanel(keysPanel);
}

void KeysScreen::KeysFromSettingsAction() { Open(gui_.settings.controlsPanel); }

// The help's pages stay shown behind it, at the page the player was on.
void KeysScreen::KeysFromHelpAction() { Open(gui_.help.helpPanel); }

void KeysScreen::KeysBackAction() {
    if (openedFrom_)
        gui_.panels.SwitchPanel(openedFrom_);
    else
        gui_.MainMenu();
}

bool KeysScreen::IsOpen() const { return keysPanel && gui_.panels.currentPanel == keysPanel; }
