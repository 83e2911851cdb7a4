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
    // The leaderboard has no screen of its own yet: showing it puts the board's state in the
    // trace.
    void ShowLeaderboard();
    void SaveScore(int score);
};
