// SPDX-License-Identifier: MIT
#include "game/core/GameState.h"

// Turns a state into the text that GameTrace::State writes to the trace, so changing a string here
// changes the trace output.
std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::MainMenu: return "MainMenu";
        case GameState::Tutorial: return "Tutorial";
        case GameState::PrepareStart: return "PrepareStart";
        case GameState::Intro: return "Intro";
        case GameState::Start: return "Start";
        case GameState::Paused: return "Paused";
        case GameState::Resume: return "Resume";
        case GameState::Continue: return "Continue";
        case GameState::Ready: return "Ready";
        case GameState::GameOver: return "GameOver";
    }
    // Reached only by a number that matches no enumerator, such as 10.
    return "Unknown";
}
