// SPDX-License-Identifier: MIT
#pragma once
// Signs the player in to the games service when the game scene starts, and reports scores to
// the high-score leaderboard while signed in. A failed sign-in is ignored: the game runs on
// without the service. The service is the one in OnlineServices; without one nothing happens.
#include "game/core/BaseManager.h"

class PlayGameServicesManager : public BaseManager<PlayGameServicesManager> {
public:
    void Start() override;  // Login(false)

    void Login(bool showLeaderboard);
    // The games service shows the high-score board (the local service through the game's own
    // highscores screen).
    void ShowLeaderboard();
    void SaveScore(int score);
};
