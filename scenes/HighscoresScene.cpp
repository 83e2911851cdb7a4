// SPDX-License-Identifier: MIT
#include "scenes/HighscoresScene.h"

#include <string>

#include "scenes/UiBuilders.h"

namespace {

using Board = HighscoresScreen;
using Menus = MenuScreens;
using Sounds = InterfaceSounds;

// Row i starts at 320 + i * 128, so the second is at 448. A plate is 116 high, which leaves 12
// between rows; the pitch must stay above the height.
constexpr float kFirstRow = 320;
constexpr float kRowPitch = 128;
constexpr float kRowHeight = 116;
constexpr float kIconSize = 64;
constexpr float kIconPitch = 70;

// A drawn rectangle that leaves touches to what lies under it.
engine::Image& Plate(const std::string& name, engine::GameObject& parent, engine::Rect rect, engine::Color color) {
    // Without this the plate, drawn over whatever lies below, would take the touches itself.
    auto& plate = ui::Box(name, parent, rect, color);
    plate.raycastTarget = false;
    return plate;
}

// Builds one row and stores its parts in the matching entry of gui.highscores.rows. The index
// counts from 0 and must be below kRows, while object names count from 1: index 0 makes
// HighscoresRow1.
void AddRow(GUIManager& gui, engine::GameObject& screen, int index) {
    const std::string name = "HighscoresRow" + std::to_string(index + 1);
    Board::Row& row = gui.highscores.rows[static_cast<std::size_t>(index)];
    auto& node = ui::Node(name, screen, {40, kFirstRow + static_cast<float>(index) * kRowPitch, 1000, kRowHeight});
    row.row = &node;
    Plate(name + "Plate", node, {0, 0, 1000, kRowHeight}, style::kPanel);
    // The rank, score and date are built empty; their text is set later through the pointers kept
    // in the row.
    row.rank = &ui::Label(name + "Rank", node, {0, 0, 70, kRowHeight}, "", {48, style::kMutedText, style::kBoldFont});
    row.score = &ui::Label(name + "Score", node, {80, 6, 200, 72}, "",
                           {64, style::kText, style::kBoldFont, engine::TextAlign::Left});
    // Every best mark is the table's "best" of the game-over screen.
    auto& best = ui::TableText("scoreTxtBest", node, {80, 76, 200, 36},
                               {30, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
    // Keeps the object rather than the text, so the mark can be shown or hidden as a whole for
    // each row.
    row.bestMark = &best.gameObject();
    row.date = &ui::Label(name + "Date", node, {290, 0, 300, kRowHeight}, "",
                          {34, style::kMutedText, style::kFont, engine::TextAlign::Left});
    // Icons start at 600, 670 and 740, and (116 - 64) / 2 = 26 centres them in the row. The third
    // ends at 804; a fourth would reach 874 and run under the watch button at 820.
    for (std::size_t i = 0; i < Board::kIcons; ++i) {
        auto& icon =
            ui::Box(name + "Powerup" + std::to_string(i + 1), node,
                    {600 + static_cast<float>(i) * kIconPitch, (kRowHeight - kIconSize) / 2, kIconSize, kIconSize},
                    {1, 1, 1, 1});
        icon.raycastTarget = false;
        row.powerups[i] = &icon;
    }
    // All rows share one method; the index bound into the action tells it which row was pressed.
    // It is the index from 0, not the number in the name.
    auto& watch = ui::Button(name + "WatchButton", node, {820, 14, 170, 88},
                             {&Sounds::MenuSelectSfx, ui::Action(&Board::WatchAction, index)});
    // One word: smaller rather than broken over two lines.
    ui::TableText("highscoresTxtWatch", watch.gameObject(), {10, 0, 150, 88}, {40, style::kText, style::kBoldFont})
        .wrap = false;
    row.watch = &watch;
}

}  // namespace

void AddHighscores(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("HighscoresPanel", canvas, false, style::kBackdrop);
    gui.highscores.highscoresPanel = &panel;
    auto& screen = panel.gameObject();
    ui::TableText("menuTxtHighscores", screen, {90, 110, 900, 180},
                  {style::kTitleSize, style::kAccent, style::kBoldFont});
    // Ten rows are the most that fit above the menu button at 1660: the tenth ends at 320 + 9 *
    // 128 + 116 = 1588, an eleventh would end at 1716.
    for (int i = 0; i < static_cast<int>(Board::kRows); ++i) AddRow(gui, screen, i);
    // The notice covers the same area as some of the rows, so it has its own node that can be
    // switched apart from them.
    auto& empty = ui::Node("HighscoresEmpty", screen, {90, 640, 900, 420});
    ui::TableText("highscoresTxtEmpty", empty, {0, 0, 900, 420}, {style::kBodySize, style::kMutedText, style::kFont});
    gui.highscores.emptyBoard = &empty;
    auto& menu =
        ui::Button("HighscoresMenuButton", screen, {290, 1660, 500, 150}, {&Sounds::MenuSelectSfx, &Menus::MenuAction});
    ui::TableText("highscoresTxtMenu", menu.gameObject(), {24, 0, 452, 150},
                  {style::kButtonTextSize, style::kText, style::kBoldFont});
}

// Builds the bar shown while a run is watched. Its full-screen panel is clear and lets touches
// through, so the game stays visible behind the strip.
void AddWatchBar(GUIManager& gui, engine::GameObject& canvas) {
    WatchBar& bar = gui.watchBar;
    auto& panel = ui::FullScreenPanel("WatchPanel", canvas, false, {0, 0, 0, 0});
    panel.blocksRaycasts = false;
    bar.watchPanel = &panel;
    auto& strip = ui::Node("WatchControls", panel.gameObject(), {0, 1740, 1080, 180});
    // Anchored to the bottom centre: 1740 + 180 = 1920 puts the strip on the lower edge, and it
    // keeps to that edge on a screen of another height.
    strip.GetComponent<engine::UIElement>()->anchors = engine::Anchors::At(0.5f, 1);
    Plate("WatchControlsPlate", strip, {0, 0, 1080, 180}, style::kPanel);
    const ui::TextStyle label{56, style::kText, style::kBoldFont};
    // These are plates, not buttons: they have no action and take no touches, so a press has to be
    // matched against the images stored in the bar. At 60, 390 and 720 they are 30 apart, with 60
    // free at either side.
    auto control = [&](const char* name, float x) -> engine::Image& {
        return Plate(name, strip, {x, 30, 300, 120}, style::kButton);
    };
    auto& pause = control("WatchPauseControl", 60);
    bar.pauseControl = &pause;
    // The pause and resume labels lie in the same place on one control, so only one should be
    // active at a time. Their objects are kept for that switch.
    bar.pauseLabel = &ui::TableText("watchTxtPause", pause.gameObject(), {16, 0, 268, 120}, label).gameObject();
    bar.resumeLabel = &ui::TableText("watchTxtResume", pause.gameObject(), {16, 0, 268, 120}, label).gameObject();
    auto& fast = control("WatchFastControl", 390);
    bar.fastControl = &fast;
    ui::Label("WatchFastLabel", fast.gameObject(), {16, 0, 268, 120}, "2x", label);
    // The lamp is a child of the fast control, at its right end: 250 + 30 = 280 of 300, and 45 +
    // 30 + 45 = 120 centres it vertically.
    bar.fastLamp = &Plate("WatchFastLamp", fast.gameObject(), {250, 45, 30, 30}, style::kAccent);
    auto& leave = control("WatchLeaveControl", 720);
    bar.leaveControl = &leave;
    ui::TableText("watchTxtLeave", leave.gameObject(), {16, 0, 268, 120}, label);
}
