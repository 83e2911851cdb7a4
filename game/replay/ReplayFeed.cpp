// SPDX-License-Identifier: MIT
#include "game/replay/ReplayFeed.h"

#include "engine/Context.h"
#include "engine/Preferences.h"
#include "engine/input/Input.h"
#include "engine/inventory/Inventory.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// Puts a recorded run back into the game. ResumeAt sets the state the run started from; after it,
// each call of Next feeds one frame's events, in the order they were recorded, and returns that
// frame for its lengths. Feed turns a single event into the matching call on the engine's input,
// except for the control scheme, which is set on the HUD and passes without effect when there is
// no GUIManager.
void Feed(const ReplayEvent& e) {
    using Kind = ReplayEvent::Kind;
    switch (e.kind) {
        case Kind::PointerDown: engine::Input::PointerDown(e.code, e.at); break;
        case Kind::PointerMove: engine::Input::PointerMove(e.code, e.at); break;
        case Kind::PointerUp: engine::Input::PointerUp(e.code, e.at); break;
        case Kind::PointerCancel: engine::Input::PointerCancel(e.code); break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Decoding allows codes far outside the keys, so the range is tested before the cast;
            // other codes are ignored.
            if (e.code >= 0 && e.code <= static_cast<int>(engine::Key::Down))
                engine::Input::SetKey(static_cast<engine::Key>(e.code), e.kind == Kind::KeyDown);
            break;
        case Kind::KeysReleased: engine::Input::ReleaseKeys(); break;
        case Kind::ControlScheme:
            if (auto* gui = GUIManager::Instance()) gui->hud.currentInputType = static_cast<InputType>(e.code);
            break;
    }
}

}  // namespace

const ReplayFrame& ReplayFeed::Next() {
    // The replay is held by reference and the returned frame lies inside it, so it must outlive
    // both the feed and the use of the frame.
    const ReplayFrame& frame = replay_.frames[next_++];
    for (std::uint32_t i = 0; i < frame.eventCount; ++i) Feed(replay_.events[frame.firstEvent + i]);
    return frame;
}

void ResumeAt(const ReplayStart& start, engine::Preferences& preferences, engine::Context& context,
              const std::filesystem::path& inventoryFile, std::ostream& log) {
    context.time.time = start.time;
    context.time.unscaledTime = start.unscaledTime;
    context.time.realtimeSinceStartup = start.realtime;
    context.time.frameCount = start.frameCount;
    context.time.timeScale = start.timeScale;
    context.random.SetState(start.random);
    // Keys that the start does not name are left as they are in `preferences`.
    for (const auto& [key, value] : start.preferences.items()) {
        if (value.is_number_integer())
            preferences.SetInt(key, value.get<int>());
        else if (value.is_string())
            preferences.SetString(key, value.get<std::string>());
    }
    engine::Inventory& inventory = engine::Inventory::Instance();
    inventory.Initialize(StoreAssets(), inventoryFile, log);
    // Balances come before the equipping, so an item with a recorded balance has been given by the
    // time it is equipped.
    for (const auto& [item, balance] : start.balances) inventory.Give(item, balance);
    for (const std::string& item : start.equipped) inventory.Equip(item);
}
