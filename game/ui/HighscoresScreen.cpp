// SPDX-License-Identifier: MIT
#include "game/ui/HighscoresScreen.h"

#include <sstream>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/games/LocalGamesService.h"
#include "game/core/DataKey.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/OnlineServices.h"
#include "game/store/Powerup.h"
#include "game/ui/GUIManager.h"

namespace {

// "2027-01-04T20:15:00Z" as "2027-01-04 20:15": the day and the minute, as every language reads them.
std::string ShownDate(const std::string& iso) {
    // Positions 0 to 9 hold the day, 10 the T and 11 to 15 the time, so 16 characters are the
    // least that can be cut. Text of another shape is shown unchanged.
    if (iso.size() < 16 || iso[10] != 'T') return iso;
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

// The player's best score as the game over keeps it.
int StoredBest() {
    engine::Preferences* store = PersistenceHelper::Store();
    return store ? store->GetInt(std::string(DataKeyName(DataKey::HighScore))) : 0;
}

}  // namespace

void HighscoresScreen::DrawLocalBoard() {
    auto* local = dynamic_cast<engine::LocalGamesService*>(OnlineServices::Of(gui_).games.get());
    // The cast gives null for any other games service, or for none, and then no board is hooked
    // up.
    if (!local) return;
    // The service outlives this scene: a board shown after it has gone draws nothing.
    local->drawBoard = [gui = gui_.SelfRef<GUIManager>()](const std::string&) {
        if (GUIManager* me = gui.get()) me->highscores.ShowLeaderboard();
    };
}

void HighscoresScreen::ShowLeaderboard() {
    std::vector<ReplayShelf::Entry> best = ReplayShelf(replays).Best();
    if (best.size() > kRows) best.resize(kRows);
    runs_.clear();
    const int bestScore = StoredBest();
    bool marked = false;
    for (std::size_t i = 0; i < kRows; ++i) {
        Row& row = rows[i];
        // All ten rows are visited each time, so rows filled by an earlier, longer list are hidden
        // again.
        if (row.row) row.row->SetActive(i < best.size());
        if (i >= best.size()) continue;
        // Only the first match is marked: with scores 90, 90 and 70 and a stored best of 90, the
        // second 90 stays plain. If no listed run has the stored best, no row is marked.
        const bool isBest = !marked && best[i].summary.score == bestScore;
        marked = marked || isBest;
        Fill(row, i + 1, best[i].summary, isBest);
        // Rows fill from 0 without gaps, so a row's index is also its index in runs_, which
        // WatchAction depends on.
        runs_.push_back(best[i].file);
    }
    if (emptyBoard) emptyBoard->SetActive(best.empty());
    GameTrace::Emit("highscores", {{"runs", runs_.size()}});
    gui_.panels.SwitchPanel(highscoresPanel);
    gui_.equippedBar.EnableSparkEffect(false);
}

void HighscoresScreen::Fill(Row& row, std::size_t rank, const ReplaySummary& run, bool best) {
    if (row.rank) row.rank->text = std::to_string(rank);
    if (row.score) row.score->text = std::to_string(run.score);
    if (row.date) row.date->text = ShownDate(run.date);
    if (row.bestMark) row.bestMark->SetActive(best);
    if (row.watch) row.watch->interactable = run.version == version;
    // This counts the icons placed so far, which keeps them packed from the first slot. Names not
    // in kPowerups take no slot, and matches beyond kIcons are dropped.
    std::size_t icon = 0;
    for (const std::string& name : run.powerups)
        for (const PowerupInfo& p : kPowerups)
            if (p.name == name && icon < kIcons && row.powerups[icon])
                row.powerups[icon++]->sprite = gui_.equippedBar.icons[static_cast<std::size_t>(p.powerup)];
    // Slots from the count onwards are hidden: with two icons placed, slots 0 and 1 show and slot
    // 2 does not.
    for (std::size_t i = 0; i < kIcons; ++i)
        if (row.powerups[i]) row.powerups[i]->gameObject().SetActive(i < icon);
}

void HighscoresScreen::WatchAction(int row) {
    // With four runs listed, only rows 0 to 3 pass.
    if (row < 0 || static_cast<std::size_t>(row) >= runs_.size()) return;
    // The version rule that Fill put on the button is checked again here, so a direct call obeys
    // it too.
    if (!rows[static_cast<std::size_t>(row)].watch || !rows[static_cast<std::size_t>(row)].watch->interactable) return;
    GameTrace::Emit("watch", {{"run", runs_[static_cast<std::size_t>(row)].filename().string()}});
    if (watchRun) watchRun(runs_[static_cast<std::size_t>(row)]);
}
