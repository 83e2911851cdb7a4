// SPDX-License-Identifier: MIT
#include "game/player/RunScore.h"

#include <string>

#include "engine/Preferences.h"
#include "engine/inventory/Inventory.h"
#include "game/core/DataKey.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PilotEffects.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// Keeps the run's score and crystals in memory and moves them to lasting storage when the run
// ends. Changes made through the setters raise an event with the new total, so listeners follow
// without polling. Crystals go into the inventory's currency balance, while the best score is a
// preference read afresh for each comparison.
std::string HighScoreKey() { return std::string(DataKeyName(DataKey::HighScore)); }

}  // namespace

void RunScore::SetScore(int32_t value) {
    score = value;
    HandleOnChangeScore();
}

void RunScore::SetYellowCrystals(int32_t value) {
    yellowCrystals = value;
    HandleOnChangeYellowCrystals();
}

// Goes through the setter so that listeners hear of the new total; writing the field directly
// would leave them with the old one.
void RunScore::AddScore(int points) { SetScore(score + points); }

void RunScore::AddYellowCrystals() {
    SetYellowCrystals(yellowCrystals + 1);
    ++numberOfYellowCrystalsSection;
    pilot::Play(collectYellowCrystalEffect);
}

// Until game over the run's crystals exist only here: quitting mid-run loses them.
void RunScore::SaveYellowCrystals() {
    // The balance holds the crystals at once; the file may take them only later (it is locked,
    // the disk is full), and the trace says which.
    const bool saved = engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, yellowCrystals);
    GameTrace::Emit(saved ? "crystals_saved" : "crystals_unsaved",
                    {{"count", yellowCrystals}, {"balance", GetNumberYellowCrystals()}});
}

int RunScore::GetNumberYellowCrystals() const {
    return engine::Inventory::Instance().Balance(StoreAssets::CRYSTAL_CURRENCY_ID);
}

int RunScore::LoadBestScore() const {
    engine::Preferences* store = PersistenceHelper::Store();
    return store ? store->GetInt(HighScoreKey()) : 0;
}

// A tie is no new best. Ask before SaveBestScore: once that has stored the score, the two are
// equal and this turns false.
bool RunScore::IsNewBestScore() const { return LoadBestScore() < score; }

void RunScore::SaveBestScore() {
    auto* gui = GUIManager::Instance();
    // With 500 stored, a score of 500 leaves here and 501 goes on. Without a store the best reads
    // as 0.
    if (LoadBestScore() >= score) {
        if (gui) gui->HideNewBestScore();
        return;
    }
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetInt(HighScoreKey(), score);
    if (gui) gui->ShowNewBestScore();
    pilot::PlaySfx(sfxNewBest);
}

void RunScore::HandleOnChangeScore() {
    // The check only spares building the trace entry; the event below goes out either way.
    if (GameTrace::Enabled()) GameTrace::Emit("score", {{"score", score}});
    OnChangeScore.Raise(score);
}

void RunScore::HandleOnChangeYellowCrystals() { OnChangeYellowCrystals.Raise(yellowCrystals); }
