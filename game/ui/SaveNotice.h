#pragma once
// One line on the main menu and at game over while the player's progress is not all in the
// data file (another program holds it locked, the disk is full, the file is read-only): the
// changes wait in the journal beside it and are written as soon as it allows. A second line
// replaces it while the file cannot even be read. Hidden the rest of the time.
#include "engine/Component.h"
#include "engine/ui/UIElement.h"

class SaveNotice : public engine::Component {
public:
    engine::Text* waiting = nullptr;     // "saveTxtWaiting"
    engine::Text* unreadable = nullptr;  // "saveTxtUnreadable"

    void Update() override;
};
