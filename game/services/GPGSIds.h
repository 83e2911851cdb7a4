// SPDX-License-Identifier: MIT
#pragma once
// Identifiers the online games service issues for this game.
struct GPGSIds {
    static constexpr const char* leaderboard_highscore = "highscore";
};
