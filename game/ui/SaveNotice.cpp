// SPDX-License-Identifier: MIT
#include "game/ui/SaveNotice.h"

#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "game/core/PersistenceHelper.h"

// Chooses at most one line of the notice on each update by asking the preferences and the
// inventory about each condition. A condition holds when either of them reports it, except the
// file set aside, which is asked of the preferences alone. When there is no preferences store, the
// inventory decides by itself.
void SaveNotice::Update() {
    const engine::Preferences* store = PersistenceHelper::Store();
    const engine::Inventory& inventory = engine::Inventory::Instance();
    auto either = [&](auto preferences, auto balances) {
        return (store && (store->*preferences)()) || (inventory.*balances)();
    };
    // In order of gravity: the first that holds is the one shown.
    const std::pair<engine::Text*, bool> lines[] = {
        {unsaved, either(&engine::Preferences::IsLosingChanges, &engine::Inventory::IsLosingChanges)},
        {unreadable, either(&engine::Preferences::IsWaitingForFile, &engine::Inventory::IsWaitingForFile)},
        {readOnly, either(&engine::Preferences::IsReadOnly, &engine::Inventory::IsReadOnly)},
        {setAside, store && !store->NewerSetAside().empty()},
        {waiting, either(&engine::Preferences::HasPendingChanges, &engine::Inventory::HasWaitingChanges)},
    };
    bool shownOne = false;
    for (const auto& [text, holds] : lines) {
        const bool shown = holds && !shownOne;
        // Follows the condition and not the text, so a grave condition whose text is missing still
        // keeps the lesser ones hidden.
        shownOne = shownOne || holds;
        // The text is touched only when its state has to change, as this runs on every update.
        if (text && text->enabled() != shown) text->SetEnabled(shown);
    }
}
