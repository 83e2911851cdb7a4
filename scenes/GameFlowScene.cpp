// SPDX-License-Identifier: MIT
#include "scenes/GameFlowScene.h"

#include "game/presentation/BadgeEntrance.h"
#include "scenes/UiBuilders.h"

namespace {

using Flow = GameFlowScreens;
using Sounds = InterfaceSounds;
using style::kScreenWidth;

// Rectangles are x, y, width and height on the 1080 x 1920 screen, with y counted from the top. 90
// + 900 + 90 = 1080, so the logo is centred.
constexpr engine::Rect kLogo{90, 480, 900, 220};
// Centred too: 280 + 520 + 280 = 1080.
constexpr engine::Rect kMainButton{280, 1380, 520, 170};
const ui::TextStyle kTimer{320, style::kAccent, style::kBoldFont};

// An image with words and, under it, the table's text of the same words for a language
// without images.
void WordsImage(engine::GameObject& parent, engine::Rect rect, const char* image, const char* path,
                const char* textKey) {
    // The text and the image share one parent and one rectangle. The text starts disabled, so the
    // two don't draw over each other. Whatever turns the text on has to turn the image off.
    ui::TableText(textKey, parent, rect, {style::kHeadingSize, style::kText, style::kBoldFont}).SetEnabled(false);
    ui::LanguageImage(image, parent, rect, path);
}

// Builds the pause screen. The GUIManager keeps the panel's address, not a copy, so the panel must
// live as long as anything reads flow.pausePanel.
void AddPause(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("PausePanel", canvas, false, style::kBackdrop);
    gui.flow.pausePanel = &panel;
    WordsImage(panel.gameObject(), kLogo, "pauseImgLogoImage", "/PausePanel/game_paused_logo", "pauseTxtLogoText");
    ui::ImageButton("PauseResumeButton", panel.gameObject(), {280, 900, 520, 170},
                    {&Sounds::MenuSelectSfx, &Flow::ResumePauseAction}, "pauseImgResumeButton",
                    "/PausePanel/resume-button", "pauseTxtResumeText");
    // The label's rectangle is relative to the button, so it starts at 0, 0 and repeats the
    // button's size. A change to the 400 x 130 here has to be made in both places.
    auto& menu = ui::Button("PauseMenuButton", panel.gameObject(), {340, 1140, 400, 130},
                            {&Sounds::MenuSelectSfx, &Flow::PauseMenuAction});
    ui::TableText("storeTxtMenu", menu.gameObject(), {0, 0, 400, 130},
                  {style::kBodySize, style::kText, style::kBoldFont});
}

// The countdown shows over the game itself: its panel has no backdrop.
void AddReady(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("ReadyPanel", canvas, false);
    gui.flow.readyPanel = &panel;
    // High on the screen, off the middle where the pilot flies.
    WordsImage(panel.gameObject(), {90, 260, 900, 220}, "readyImgReadyLabel", "/ReadyPanel/ready",
               "readyTxtReadyLabel");
    // Starts at 480, exactly where the image above ends (260 + 220), and ends at 780, above the
    // screen's middle at 960. The "3" is only the text as built; the stored address lets the count
    // be changed.
    gui.flow.timerReady = &ui::Label("TimerReady", panel.gameObject(), {0, 480, kScreenWidth, 300}, "3", kTimer);
}

// Builds the offer to go on after a crash: the game-over logo, the question, a countdown and the
// two answers. The logo uses the game-over screen's image path under keys of its own, so each
// screen's copy is found separately.
void AddContinue(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("ContinuePanel", canvas, false, style::kBackdrop);
    gui.flow.continuePanel = &panel;
    auto& screen = panel.gameObject();
    WordsImage(screen, {90, 300, 900, 220}, "continueImgLogoImage", "/GameOverPanel/logo_game_over",
               "continueTxtLogoText");
    WordsImage(screen, {90, 560, 900, 220}, "continueImgContinueLabel", "/ContinuePanel/lbl_continue",
               "continueTxtContinueLabel");
    gui.flow.timerContinue = &ui::Label("TimerContinue", screen, {0, 800, kScreenWidth, 400}, "5", kTimer);
    // The two answers are the same size with a gap of 40: 120 + 400 = 520, then 560 + 400 = 960,
    // which leaves 120 at either side. Yes runs two flow actions in one press, and neither answer
    // plays the menu sound.
    ui::ImageButton("ContinueYesButton", screen, {120, 1380, 400, 131}, {&Flow::YesContinueAction, &Flow::ResumeAction},
                    "continueImgYesButton", "/ContinuePanel/btn_continue_yes_ad", "continueTxtYesText");
    ui::ImageButton("ContinueNoButton", screen, {560, 1380, 400, 131}, {&Flow::NoContinueAction}, "continueImgNoButton",
                    "/ContinuePanel/btn_continue_no", "continueTxtNoText");
}

// Fits between the best score, which ends at 1050 + 170 = 1220, and the play-again button at 1380:
// the badge covers 1230 to 1340.
void AddNewBestBadge(GUIManager& gui, engine::GameObject& screen) {
    // Under the best score it announces, clear of the score's label.
    auto& badge = ui::Panel("NewBestScore", screen, {360, 1230, 360, 110}, true);
    // The badge is built with its panel on but fully transparent, so it stays unseen until its
    // alpha is raised.
    badge.alpha = 0;
    gui.flow.newBestScore = &badge;
    auto& plate = ui::Box("NewBestScorePlate", badge.gameObject(), {0, 0, 360, 110}, style::kCrystalYellow);
    // Half of the height of 110, which makes both ends full half circles. A new height needs a new
    // radius.
    plate.shape.radius = 55;  // a pill, as the buttons
    plate.raycastTarget = false;
    ui::TableText("scoreNewBestText", badge.gameObject(), {10, 5, 340, 100},
                  {60, style::kBackground, style::kBoldFont});
    // The entrance works on the badge it is attached to, through two pointers: the panel and the
    // UI element. The element is looked up on the object, so this relies on ui::Panel having put
    // one there.
    auto& entrance = badge.gameObject().AddComponent<BadgeEntrance>();
    entrance.group = &badge;
    entrance.element = badge.gameObject().GetComponent<engine::UIElement>();
}

// The rows are stacked by hand from the top: save notice 140 to 260, logo to 500, score label 560
// to 670, score to 910, best label 940 to 1050, best score to 1220, badge to 1340, button 1380 to
// 1550. Making one taller means moving those below it.
void AddGameOver(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("GameOverPanel", canvas, false, style::kBackdrop);
    gui.flow.gameOverPanel = &panel;
    auto& screen = panel.gameObject();
    WordsImage(screen, {90, 280, 900, 220}, "gameoverImgLogoImage", "/GameOverPanel/logo_game_over",
               "scoreTxtGameOverLabel");
    WordsImage(screen, {260, 560, 560, 110}, "scoreImgLabel", "/ScorePanel/btn_score", "scoreTxtLabel");
    // The address goes to the flow so that the result can replace the "0". The same holds for the
    // best score below.
    gui.flow.score =
        &ui::Label("Score", screen, {0, 670, kScreenWidth, 240}, "0", {220, style::kText, style::kBoldFont});
    WordsImage(screen, {260, 940, 560, 110}, "scoreImgBest", "/ScorePanel/lbl_best", "scoreTxtBest");
    gui.flow.bestScore = &ui::Label("BestScore", screen, {0, 1050, kScreenWidth, 170}, "0",
                                    {140, style::kCrystalYellow, style::kBoldFont});
    AddNewBestBadge(gui, screen);
    ui::ImageButton("PlayAgainButton", screen, kMainButton, {&Sounds::MenuSelectSfx, &Flow::PlayAgainAction},
                    "scoreImgPlayAgain", "/ScorePanel/btn_play_again", "scoreTxtPlayAgain");
    ui::SaveNoticeLines(screen, {60, 140, 960, 120});
}

// An overlay: hidden and letting touches through until it opens; its controls stay ready.
engine::GameObject& Overlay(const std::string& name, engine::GameObject& canvas, GUIManager::Panel*& field) {
    // Unlike the full screens above, an overlay is built with true and hidden by its group's
    // values. Both are needed: with alpha 0 alone, an unseen full-screen backdrop would still take
    // the touches meant for the screen under it. Opening one has to reverse both.
    auto& group = ui::FullScreenPanel(name, canvas, true, style::kBackdrop);
    group.alpha = 0;
    group.blocksRaycasts = false;
    // The field is a reference to a pointer, so one helper can fill members of gui.flow and of
    // gui.alerts alike.
    field = &group;
    return group.gameObject();
}

// Shared by the alerts and the quit dialog. It spans 90 to 990 across and 640 to 1160 down, and
// the texts and buttons placed on it must stay inside that.
constexpr engine::Rect kBalloon{90, 640, 900, 520};

// A balloon alert: the balloon with its title, a description and a close control.
void AddBalloonAlert(GUIManager::Panel*& field, engine::GameObject& canvas, const char* name, const char* image,
                     const char* path, const char* titleKey, const char* description, const char* descriptionKey,
                     const char* closeKey, ui::Action close) {
    // The caller's field is filled here, and everything below becomes a child of the overlay, so
    // it hides and shows with the alert.
    auto& alert = Overlay(name, canvas, field);
    WordsImage(alert, kBalloon, image, path, titleKey);
    auto& text = ui::TableText(description, descriptionKey, alert, {150, 800, 780, 200},
                               {style::kBodySize, style::kText, style::kFont});
    // The string_view makes this a comparison of characters; two plain const char pointers would
    // compare addresses. It holds when an alert passes one key for both title and description, and
    // the text is then still built, only disabled.
    if (std::string_view(descriptionKey) == titleKey) text.SetEnabled(false);  // the balloon says it
    // "Tap to close" means anywhere on the balloon: the close control is the balloon's size.
    const engine::Rect closeRect{290, 1020, 500, 110};
    // The button's colour is fully transparent, so only its label shows over the balloon. The
    // label's rectangle is in the overlay's coordinates, as kBalloon is: 1020 to 1130 lies within
    // the balloon's 640 to 1160.
    auto& button = ui::Button(closeKey, alert, kBalloon, {&Sounds::DialogCloseSfx, close}, {0, 0, 0, 0});
    ui::LabelOn(button.gameObject(), closeRect, ui::TableString(closeKey),
                {style::kSmallSize, style::kMutedText, style::kFont});
}

}  // namespace

// Needs a GUIManager that already exists, since each helper stores pointers in gui.flow. None of
// them reads what another stored, so the order decides only the order of the panels in the canvas.
void AddGameFlowScreens(GUIManager& gui, engine::GameObject& canvas) {
    AddPause(gui, canvas);
    AddReady(gui, canvas);
    AddContinue(gui, canvas);
    AddGameOver(gui, canvas);
}

// The pointers go to two owners: the continue alert and the quit dialog belong to gui.flow, the
// others to gui.alerts. Each close action is a method of the same owner as its alert's field.
void AddAlerts(GUIManager& gui, engine::GameObject& canvas) {
    AddBalloonAlert(gui.flow.connectionErrorContinueAlert, canvas, "ConnectionErrorContinueAlert",
                    "alertImgConnectionErrorContinue", "/Alerts/ballon_connection_continue",
                    "alertTxtConnectionErrorContinueTitle", "alertTxtConnectionErrorContinueDescription",
                    "alertTxtConnectionErrorContinueDescription", "alertTxtConnectionErrorContinueClose",
                    &Flow::CloseConnectionErrorContinueAlert);
    AddBalloonAlert(gui.alerts.connectionErrorCrystalsAlert, canvas, "ConnectionErrorCrystalsAlert",
                    "alertImgConnectionErrorCrystalsAlert", "/Alerts/ballon_connection_crystal",
                    "alertTxtConnectionErrorCrystalsAlertTitle", "alertTxtConnectionErrorCrystalsAlertDescription",
                    "alertTxtConnectionErrorCrystalsAlertDescription", "alertTxtConnectionErrorCrystalsAlertClose",
                    &Alerts::CloseConnectionErrorCrystalsAlert);
    // The title's key is passed again as the description's key, so this alert's description starts
    // disabled. The object still gets a name of its own, alertTxtAdsFailureDescription.
    AddBalloonAlert(gui.alerts.adsFailureAlert, canvas, "AdsFailureAlert", "alertImgAdsFailure",
                    "/Alerts/ballon-no-ads-for-you", "alertTxtAdsFailure", "alertTxtAdsFailureDescription",
                    "alertTxtAdsFailure", "alertTxtAdsFailureClose", &Alerts::CloseAdsFailureAlert);

    // This overlay has no control of its own, so the player can't dismiss it; it has to be closed
    // through gui.alerts.loadingAlert.
    auto& loading = Overlay("LoadingAlert", canvas, gui.alerts.loadingAlert);
    WordsImage(loading, {90, 900, 900, 130}, "alertImgLoading", "/Alerts/aviso-loading-yellow-bar", "alertTxtLoading");

    auto& quit = Overlay("QuitGameAlert", canvas, gui.flow.quitGameAlert);
    WordsImage(quit, kBalloon, "alertImgQuitGame", "/Alerts/alert-quit-game", "alertTxtQuitGame");
    // Both answers lie on the balloon, at 900 to 1024, with 140 free at either side: 140 + 380 =
    // 520, then 560 + 380 = 940.
    ui::ImageButton("QuitGameYesButton", quit, {140, 900, 380, 124}, {&Flow::QuitGameYesAction},
                    "alertImgQuitGameYesButton", "/Alerts/btn-quit-yes", "alertTxtQuitGameYesText");
    // Enter on the dialog just opened stays in the game.
    ui::ImageButton("QuitGameNoButton", quit, {560, 900, 380, 124}, {&Sounds::DialogCloseSfx, &Flow::QuitGameNoAction},
                    "alertImgQuitGameNoButton", "/Alerts/btn-quit-no", "alertTxtQuitGameNoText")
        .focusFirst = true;
}
