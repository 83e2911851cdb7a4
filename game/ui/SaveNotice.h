// SPDX-License-Identifier: MIT
#pragma once
// One line on the main menu and at game over while the player's progress is not all in the
// data file, the gravest that holds: changes that nothing on disk keeps (a read-only folder,
// a full disk: they are lost at the end unless the file takes them first), a file that cannot
// be read, one that reads but takes no writes, a damaged file kept aside that was written
// after the file in use (the latest progress may be in it), or changes that wait in the journal
// beside it for the file to take them. Hidden the rest of the time.
#include "engine/Component.h"
#include "engine/ui/UIElement.h"

class SaveNotice : public engine::Component {
public:
    engine::Text* unsaved = nullptr;     // "saveTxtUnsaved"
    engine::Text* unreadable = nullptr;  // "saveTxtUnreadable"
    engine::Text* readOnly = nullptr;    // "saveTxtReadOnly"
    engine::Text* setAside = nullptr;    // "saveTxtSetAside"
    engine::Text* waiting = nullptr;     // "saveTxtWaiting"

    void Update() override;
};
