// SPDX-License-Identifier: MIT
#include "game/ui/FlightPrompt.h"

#include "engine/Preferences.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/PersistenceHelper.h"

namespace {

// Decides once per run, on the first update that sees Start, whether the prompt appears, and takes
// it away when play stops or a touch lands outside the interface.
bool Touched() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (!engine::Input::GetTouch(i).takenByInterface) return true;
    return false;
}

}  // namespace

void FlightPrompt::Update() {
    auto* game = GameManager::Instance();
    const GameState state = game ? game->CurrentGameState() : GameState::MainMenu;
    if (state == GameState::PrepareStart) decided_ = false;
    if (state == GameState::Start && !decided_) {
        decided_ = true;
        engine::Preferences* store = PersistenceHelper::Store();
        // Without a store the count reads as used up, which also keeps the null store out of the
        // block below.
        const int shown = store ? store->GetInt(kShownKey) : kRuns;
        if (shown < kRuns) {
            store->SetInt(kShownKey, shown + 1);
            Show(true);
        }
    }
    // Comes after the showing, so a finger already down hides the prompt in the same update.
    if (prompt && prompt->enabled() && (!IsPlaying(state) || Touched())) Show(false);
}

void FlightPrompt::Show(bool shown) {
    if (prompt) prompt->SetEnabled(shown);
}
