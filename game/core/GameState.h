// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string_view>

enum class GameState : int32_t {
    MainMenu = 0,
    Tutorial = 1,
    PrepareStart = 2,
    Intro = 3,
    Start = 4,
    Paused = 5,
    Resume = 6,
    Continue = 7,
    Ready = 8,
    GameOver = 9,
};

std::string_view GameStateName(GameState state);

// "Playing": the pilot is in flight and game time runs.
inline bool IsPlaying(GameState s) { return s == GameState::Start || s == GameState::Resume; }
