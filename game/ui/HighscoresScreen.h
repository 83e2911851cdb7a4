// SPDX-License-Identifier: MIT
#pragma once
// The highscores screen, which the local games service shows for its board: the ten best kept
// runs, best first, each with its score, its date and the power-ups it started with, the
// player's best marked, and a control that plays the run again in the window. An empty board
// says how to get on it.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIElement.h"
#include "game/replay/ReplayShelf.h"
#include "game/ui/Panels.h"

class GUIManager;

class HighscoresScreen {
public:
    static constexpr std::size_t kRows = 10;
    static constexpr std::size_t kIcons = 3;  // a run starts with one power-up a category at most

    explicit HighscoresScreen(GUIManager& gui) : gui_(gui) {}

    struct Row {
        engine::GameObject* row = nullptr;
        engine::Text* rank = nullptr;
        engine::Text* score = nullptr;
        engine::Text* date = nullptr;
        std::array<engine::Image*, kIcons> powerups{};
        engine::GameObject* bestMark = nullptr;
        engine::Button* watch = nullptr;
    };
    Panels::Panel* highscoresPanel = nullptr;
    std::array<Row, kRows> rows{};
    engine::GameObject* emptyBoard = nullptr;  // how to get on the board
    // The kept runs' folder, the game's version (only its own runs play the same again: another
    // version's row cannot be watched) and what plays a run in the window (nothing headless).
    std::filesystem::path replays;
    std::string version;
    std::function<void(const std::filesystem::path& run)> watchRun;

    // Makes the local games service draw its board here.
    void DrawLocalBoard();
    void ShowLeaderboard();
    void WatchAction(int row);
    // The run each shown row plays, best first.
    const std::vector<std::filesystem::path>& Runs() const { return runs_; }

private:
    void Fill(Row& row, std::size_t rank, const ReplaySummary& run, bool best);

    GUIManager& gui_;
    std::vector<std::filesystem::path> runs_;
};
