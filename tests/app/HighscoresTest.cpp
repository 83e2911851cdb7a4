// SPDX-License-Identifier: MIT
// The highscores screen of a whole game, from data folders holding no kept run, one, and more
// than the board shows: the rows best first, the player's best marked, each row's watch control
// asking for that row's run, and the back key leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayShelf.h"
#include "game/ui/GUIManager.h"
#include "support/HeadlessRunFixture.h"
#include "support/UiDriver.h"

namespace fs = std::filesystem;

namespace {

struct StoredRun {
    int score;
    std::vector<std::string> powerups;
    std::string version = "voltrix " VOLTRIX_VERSION;
};

class HighscoresTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.autostart = false;
    }
    // The runs kept in the data folder, played a minute apart in the order given.
    std::vector<fs::path> Keep(const std::vector<StoredRun>& runs) {
        const fs::path folder = ReplayShelf::FolderIn(dir);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::vector<fs::path> files;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Replay replay;
            replay.summary.version = runs[i].version;
            replay.summary.score = runs[i].score;
            replay.summary.powerups = runs[i].powerups;
            replay.summary.date = "2027-01-04T10:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00Z";
            files.push_back(folder / ("run-" + std::to_string(i) + ".vxr"));
            std::string problem;
            EXPECT_TRUE(replayfile::Save(replay, files.back(), problem)) << problem;
        }
        return files;
    }
};

struct Board {
    std::vector<std::string> scores;
    std::vector<bool> best;
    std::vector<int> icons;
    std::vector<bool> watchable;
    bool empty = false;
};

Board Shown(const GUIManager& gui) {
    Board board;
    for (const HighscoresScreen::Row& row : gui.highscores.rows) {
        if (!row.row->activeSelf()) continue;
        board.scores.push_back(row.score->text);
        board.best.push_back(row.bestMark->activeSelf());
        int icons = 0;
        for (const engine::Image* icon : row.powerups) icons += icon->gameObject().activeSelf() ? 1 : 0;
        board.icons.push_back(icons);
        board.watchable.push_back(row.watch->interactable);
    }
    board.empty = gui.highscores.emptyBoard->activeSelf();
    return board;
}

TEST_F(HighscoresTest, TheBoardListsTheBestKeptRunsMarksTheBestAndWatchesTheRowsRun) {
    struct Case {
        const char* name;
        std::vector<StoredRun> runs;
        int best;
        Board expected;
        int watchedRow;  // counted from 1; 0: none to watch
        int watchedRun;  // into runs
    };
    const std::vector<StoredRun> twelve = {{5, {}},
                                           {40, {"PowerShot"}},
                                           {12, {}},
                                           {40, {}},
                                           {7, {}},
                                           {33, {}},
                                           {1, {}},
                                           {90, {"SuperShot", "MegaShield", "TurboStart"}},
                                           {18, {}, "voltrix 0.0.1"},
                                           {25, {}},
                                           {3, {}},
                                           {60, {}}};
    const Case cases[] = {
        {"no run", {}, 0, {{}, {}, {}, {}, true}, 0, 0},
        {"one run", {{14, {"PowerShield"}}}, 14, {{"14"}, {true}, {1}, {true}, false}, 1, 0},
        // Ties go to the earlier run; the eleventh and twelfth best are not shown; another
        // version's run is listed but cannot be watched.
        {"twelve runs",
         twelve,
         90,
         {{"90", "60", "40", "40", "33", "25", "18", "12", "7", "5"},
          {true, false, false, false, false, false, false, false, false, false},
          {3, 0, 1, 0, 0, 0, 0, 0, 0, 0},
          {true, true, true, true, true, true, false, true, true, true},
          false},
         4,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<fs::path> files = Keep(c.runs);
        voltrix::Game game(options, log);
        game.preferences().SetInt("HighScore", c.best);
        UiDriver ui([&] { game.Frame(); });
        ASSERT_TRUE(
            game.RunUntil([] { return State() == GameState::MainMenu && UiDriver::Find("HighscoresButton"); }, 600));
        ASSERT_TRUE(ui.Tap("HighscoresButton"));
        GUIManager& gui = *GUIManager::Instance();
        ASSERT_EQ(gui.GetNameCurrentPanel(), "HighscoresPanel");
        const Board board = Shown(gui);
        EXPECT_EQ(board.scores, c.expected.scores);
        EXPECT_EQ(board.best, c.expected.best);
        EXPECT_EQ(board.icons, c.expected.icons);
        EXPECT_EQ(board.watchable, c.expected.watchable);
        EXPECT_EQ(board.empty, c.expected.empty);
        if (c.watchedRow) {
            ASSERT_TRUE(ui.Tap("HighscoresRow" + std::to_string(c.watchedRow) + "WatchButton"));
            EXPECT_EQ(game.TakeWatchRequest(), files[static_cast<std::size_t>(c.watchedRun)]);
            EXPECT_EQ(game.TakeWatchRequest(), std::nullopt) << "asked once";
        }
        ui.Press(engine::Key::Back);
        EXPECT_EQ(gui.GetNameCurrentPanel(), "MainMenuPanel");
    }
}

// The keyboard reaches every row: Enter on the board just opened watches the best run, Down
// moves to the next row's watch control.
TEST_F(HighscoresTest, TheKeyboardWatchesAnyRow) {
    const std::vector<fs::path> files = Keep({{30, {}}, {50, {}}, {40, {}}});
    voltrix::Game game(options, log);
    UiDriver ui([&] { game.Frame(); });
    ASSERT_TRUE(
        game.RunUntil([] { return State() == GameState::MainMenu && UiDriver::Find("HighscoresButton"); }, 600));
    ASSERT_TRUE(ui.Tap("HighscoresButton"));
    ui.Press(engine::Key::Enter);
    EXPECT_EQ(game.TakeWatchRequest(), files[1]);
    ui.Press(engine::Key::Down);
    ui.Press(engine::Key::Enter);
    EXPECT_EQ(game.TakeWatchRequest(), files[2]);
}

// Back from watching, the player's game opens on the board again.
TEST_F(HighscoresTest, AGameOpenedBackFromWatchingShowsTheBoard) {
    Keep({{21, {}}});
    options.showHighscores = true;
    voltrix::Game game(options, log);
    ASSERT_TRUE(game.RunUntil(
        [] {
            auto* gui = GUIManager::Instance();
            return gui && gui->GetNameCurrentPanel() == "HighscoresPanel";
        },
        600));
    EXPECT_EQ(GUIManager::Instance()->highscores.rows[0].score->text, "21");
}

}  // namespace
