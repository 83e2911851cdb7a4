#include "game/ui/SaveNotice.h"

#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "game/core/PersistenceHelper.h"

namespace {

void Show(engine::Text* text, bool shown) {
    if (text && text->enabled() != shown) text->SetEnabled(shown);
}

}  // namespace

void SaveNotice::Update() {
    const engine::Preferences* store = PersistenceHelper::Store();
    const bool cannotRead = store && store->IsWaitingForFile();
    const bool waits = (store && store->HasPendingChanges()) || engine::Inventory::Instance().HasWaitingChanges();
    Show(unreadable, cannotRead);
    Show(waiting, waits && !cannotRead);
}
