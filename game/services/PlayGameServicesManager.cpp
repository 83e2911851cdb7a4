// SPDX-License-Identifier: MIT
#include "game/services/PlayGameServicesManager.h"

#include "engine/games/GamesService.h"
#include "game/core/GameTrace.h"
#include "game/services/GPGSIds.h"
#include "game/services/OnlineServices.h"

// Each request looks the games service up again in OnlineServices, so a missing service ends it
// quietly. The answer to Login comes through a callback, which may go on to open the leaderboard,
// while SaveScore depends on that sign-in having succeeded.
void PlayGameServicesManager::Start() { Login(false); }

void PlayGameServicesManager::Login(bool showLeaderboard) {
    engine::GamesService* games = OnlineServices::Of(*this).games.get();
    if (!games) return;
    // The answer may come after this scene has gone.
    games->Authenticate([self = SelfRef<PlayGameServicesManager>(), showLeaderboard](bool success) {
        GameTrace::Emit("login", {{"success", success}});
        // The event above is emitted even when this is null.
        PlayGameServicesManager* me = self.get();
        if (me && success && showLeaderboard) me->ShowLeaderboard();
    });
}

void PlayGameServicesManager::ShowLeaderboard() {
    // Emitted before the service is looked up, so it records the request, not an opened board.
    GameTrace::Emit("leaderboard", {{"id", GPGSIds::leaderboard_highscore}});
    if (engine::GamesService* games = OnlineServices::Of(*this).games.get())
        games->ShowLeaderboard(GPGSIds::leaderboard_highscore);
}

void PlayGameServicesManager::SaveScore(int score) {
    engine::GamesService* games = OnlineServices::Of(*this).games.get();
    // A score reached while signed out is dropped, not queued for later.
    if (!games || !games->IsAuthenticated()) return;
    games->ReportScore(score, GPGSIds::leaderboard_highscore, [](bool) {});
}
