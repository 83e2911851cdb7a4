// SPDX-License-Identifier: MIT
#include "game/player/RunEnd.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Preferences.h"
#include "game/core/DataKey.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/player/PilotEffects.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/CameraManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/ConfigurationManager.h"
#include "game/ui/GUIManager.h"

// Takes a run from the fatal hit to its stored records. Dying is a sequence that raises the dying
// flag, silences and blocks the pilot, waits, then sets the game-over state and releases pilot and
// camera. GameOver is a separate step that stores crystals, best score and analytics and advances
// the advertising counter, reading the totals from the pilot's scoring, weapons and flight parts.
// ResetCrystals instead clears crystal effects so play can go on.
engine::Sequence RunEnd::Dying() {
    // One death per run: a second laser or the glow meeting a pilot already dying is ignored.
    if (dying) co_return;
    // Set before the first wait, so a second start during the dying time leaves at the check
    // above. Nothing in this method clears it again.
    dying = true;
    pilot_.flight.SilenceThruster();
    pilot::Stop(pilot_.weapons.eletrifyingEffect);
    if (sfxDying) sfxDying->Play();
    pilot::Play(dyingEffect);
    pilot_.flight.BlockPlayer();
    pilot_.SetTrigger(PlayerAnimation::Dying);
    // Only the laser glow records who killed: every other death is a cannon's laser.
    GameTrace::Emit("death", {{"cause", killedBy == EnemyType::LaserGlow ? "LaserGlow" : "Laser"}});
    co_await engine::WaitSeconds{kDyingSeconds};

    pilot::Stop(dyingEffect);
    // No wait follows from here on: this call stops the pilot's sequences, so a step put behind a
    // later wait might not run.
    CallContinueOrGameOver();
    pilot_.flight.ReleasePlayer();
    if (auto* camera = CameraManager::Instance()) camera->NormalizeCamera();
}

void RunEnd::CallContinueOrGameOver() {
    if (auto* game = GameManager::Instance()) game->SetCurrentGameState(GameState::GameOver);
    pilot_.StopAllSequences();
}

void RunEnd::ResetCrystals() {
    pilot_.weapons.ResetShoot();
    pilot_.weapons.StopEletrifying();
    PilotFlight& flight = pilot_.flight;
    // Toggling flips gravity rather than setting it, so a pilot who is not poisoned must leave
    // here or would end up with gravity turned the wrong way.
    if (!flight.poisoned) return;
    flight.BeHealthy();
    flight.ToggleGravity();
    if (auto* gui = GUIManager::Instance()) gui->ResetGravityFlow();
    // The red crystal's own timed end comes later and must not flip gravity back again.
    continueUsed = true;
}

// Call it once per run: the crystal hand-over adds to the balance and the advertising counter
// moves on each call, so a repeat would count both twice.
void RunEnd::GameOver() {
    pilot_.scoring.SaveYellowCrystals();
    pilot_.scoring.SaveBestScore();
    SaveAnalyticsLogs();
    ShowStaticalAd();
    if (auto* games = PlayGameServicesManager::Instance()) games->SaveScore(pilot_.scoring.score);
    pilot_.powerups.UnLoadPowerups();
}

void RunEnd::SaveAnalyticsCannonsLogs(const std::string& cannonName) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(AnalyticsKeys::Cannon, cannonName);
}

void RunEnd::SaveAnalyticsLogs() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    const int n = analytics->NewRecord(AnalyticsEvents::GameOver);
    const RunScore& scoring = pilot_.scoring;
    const PilotWeapons& weapons = pilot_.weapons;
    // Every entry goes under the one record number taken above. Play time is cut, not rounded:
    // 59.9 seconds is logged as 59.
    const std::pair<AnalyticsKeys, int32_t> entries[] = {
        {AnalyticsKeys::Score, scoring.score},
        {AnalyticsKeys::YellowCrystals, scoring.yellowCrystals},
        {AnalyticsKeys::ShootsReleased, weapons.numberOfShotsReleased},
        {AnalyticsKeys::CannonsHit, weapons.numberOfCannonsHit},
        {AnalyticsKeys::YellowCrystalsSection, scoring.numberOfYellowCrystalsSection},
        {AnalyticsKeys::BlueCrystalsSection, weapons.numberOfBlueCrystalsSection},
        {AnalyticsKeys::RedCrystalsSection, pilot_.flight.numberOfRedCrystalsSection},
        {AnalyticsKeys::TimePlaySection, static_cast<int32_t>(timePlayingSection)},  // whole seconds
    };
    for (const auto& [key, value] : entries) AnalyticsManager::WriteEntry(key, n, value);
}

engine::Sequence RunEnd::StartCountingPlaySection() {
    // Ended with the player's other sequences at game over; zero frame time while paused.
    for (;;) {
        timePlayingSection += pilot_.context().time.deltaTime;
        co_await engine::NextFrame{};
    }
}

// Moves only the stored counter. With a limit of 3 it goes 0, 1, 2 and back to 0, so it wraps on
// every third call; with a limit of 1 or less a count of 0 stays 0.
void RunEnd::ShowStaticalAd() {
    engine::Preferences* store = PersistenceHelper::Store();
    if (!store) return;
    const ConfigurationManager* configuration = ConfigurationManager::Instance();
    const int32_t deathsToDisplayAd =
        configuration ? configuration->Configuration().deathsToDisplayAd : Configuration{}.deathsToDisplayAd;
    const std::string key(DataKeyName(DataKey::DeathsToDisplayAd));
    const int count = store->GetInt(key);
    // Wide enough that a stored value at the top of the range cannot overflow.
    const int next = std::int64_t{count} + 1 < deathsToDisplayAd ? count + 1 : 0;
    store->SetInt(key, next);
    GameTrace::Emit("death_counter", {{"value", next}});
}
