// SPDX-License-Identifier: MIT
#pragma once
// The keys page: what the mouse (or a finger), the keyboard and a gamepad do. It opens from the
// settings screen and from the help's first page, and its back control (or the back key)
// returns to the screen that opened it.
#include "game/ui/Panels.h"

class GUIManager;

class KeysScreen {
public:
    explicit KeysScreen(GUIManager& gui) : gui_(gui) {}

    Panels::Panel* keysPanel = nullptr;

    void KeysFromSettingsAction();
    void KeysFromHelpAction();
    void KeysBackAction();
    bool IsOpen() const;

private:
    void Open(Panels::Panel* from);

    GUIManager& gui_;
    Panels::Panel* openedFrom_ = nullptr;
};
