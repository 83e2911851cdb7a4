// SPDX-License-Identifier: MIT
#include "tools/language-images/ImageDesigns.h"

#include <algorithm>
#include <iterator>

namespace {

using K = ImageKind;
using L = LanguageMaster;
using P = Pictogram;

// A fixed table ties each image path to its kind of picture, the words lettered on it and an
// optional pictogram, and a lookup by path hands out the matching row. The words are held as a
// pointer to a LanguageMaster member, not as text, so one row serves every language: the caller
// applies the pointer to the table of the language being painted. Rows that name no pictogram get
// Pictogram::None from the struct's default. One key may serve several rows, as storeTxtLogo does
// for a Logo and a Label.
const ImageDesign kDesigns[] = {
    {"/StorePanel/store_logo", K::Logo, &L::storeTxtLogo},
    {"/StorePanel/bar_attack", K::Bar, &L::storeTxtBarAttack},
    {"/StorePanel/power_shot_double_shot", K::ItemTitle, &L::storeTxtPowerShotTitle},
    {"/StorePanel/you_have_text", K::Label, &L::storeTxtYouHave},
    {"/StorePanel/super_shot_triple_shot", K::ItemTitle, &L::storeTxtSuperShotTitle},
    {"/StorePanel/bar_defense", K::Bar, &L::storeTxtBarDefense},
    {"/StorePanel/power_shield_one_shot", K::ItemTitle, &L::storeTxtPowerShieldTitle},
    {"/StorePanel/mega_shield_two_shields", K::ItemTitle, &L::storeTxtMegaShieldTitle},
    {"/StorePanel/ultra_shield_three_shots", K::ItemTitle, &L::storeTxtUltraShieldTitle},
    {"/StorePanel/bar_misc", K::Bar, &L::storeTxtBarMisc},
    {"/StorePanel/fast_start", K::ItemTitle, &L::storeTxtFastStartTitle},
    {"/StorePanel/turbo_start", K::ItemTitle, &L::storeTxtTurboStartTitle},
    {"/StorePanel/one_shot_one_crystal", K::ItemTitle, &L::storeTxtOneCrystalShotTitle},
    {"/StorePanel/ballon_help_store", K::TallBalloon, &L::storeTxtHelpSpaceStoreTitle},
    {"/StorePanel/alert-how-to-buy", K::TallBalloon, &L::storeTxtHelpHowToBuyTitle},
    {"/StorePanel/alert-how-to-equip", K::TallBalloon, &L::storeTxtHowToEquipTitle},
    {"/StorePanel/alert-how-to-get-yellow-crystals", K::TallBalloon, nullptr, P::YellowCrystal},
    {"/ControlsPanel/tap-to-shoot-button-bar-right", K::WideButton, &L::controlTxtTapToShootRightTitle},
    {"/ControlsPanel/tap-to-shoot-button-bar-left", K::WideButton, &L::controlTxtTapToShootLeftTitle},
    {"/ControlsPanel/slide-to-shoot-button-bar", K::WideButton, &L::controlTxtSlideToShootTitle},
    {"/ControlsPanel/title-controls", K::Logo, &L::controlTxtLogo},
    {"/CreditsPanel/lbl_credits_artist", K::Label, &L::creditTxtArtist},
    {"/CreditsPanel/lbl_credits_audio", K::Label, &L::creditTxtAudio},
    {"/CreditsPanel/lbl_credits_programmers", K::Label, &L::creditTxtProgrammers},
    {"/HelpPanel/how_to_play_logo", K::Logo, &L::helpTxtLogo},
    {"/HelpPanel/tutorial-01-tap-to-fly", K::Tutorial, &L::helpTxtTapToFlyDescription, P::TapToFly},
    {"/HelpPanel/tutorial-02-releae-to-fall", K::Tutorial, &L::helpTxtReleaseToFallDescription, P::ReleaseToFall},
    {"/HelpPanel/tutorial-03-score-fly", K::Tutorial, &L::helpTxtScoreFlyDescription, P::ScoreFly},
    {"/HelpPanel/tutorial-04-avoid-lasers", K::Tutorial, &L::helpTxtAvoidLasersDescription, P::AvoidLasers},
    {"/HelpPanel/tutorial-05-blue-crystal", K::Tutorial, &L::helpTxtBlueCrystalDescription, P::BlueCrystal},
    {"/HelpPanel/tutorial-06-shooting-action", K::Tutorial, &L::helpTxtShootingActionDescription, P::ShootingAction},
    {"/HelpPanel/tutorial-07-yellow-crystal", K::Tutorial, &L::helpTxtYellowCrystalDescription, P::YellowCrystal},
    {"/HelpPanel/tutorial-08-inverted-gravity", K::Tutorial, &L::helpTxtInvertedGravityDescription, P::InvertedGravity},
    {"/HelpPanel/btn_play", K::Button, &L::helpTxtPlay},
    {"/BonusCrystalsPanel/you_won", K::Logo, &L::bonusTxtYouWon},
    {"/BonusCrystalsPanel/store-label", K::Label, &L::storeTxtLogo},
    {"/ScorePanel/btn_score", K::Label, &L::scoreTxtLabel},
    {"/ScorePanel/lbl_best", K::Label, &L::scoreTxtBest},
    {"/ScorePanel/btn_play_again", K::Button, &L::scoreTxtPlayAgain},
    {"/PausePanel/resume-button", K::Button, &L::pauseTxtResumeText},
    {"/PausePanel/game_paused_logo", K::Logo, &L::pauseTxtLogoText},
    {"/ReadyPanel/ready", K::Logo, &L::readyTxtReadyLabel},
    {"/GameOverPanel/logo_game_over", K::Logo, &L::scoreTxtGameOverLabel},
    {"/Alerts/ballon-no-ads-for-you", K::Balloon, &L::alertTxtAdsFailure},
    {"/Alerts/ballon_connection_continue", K::Balloon, &L::alertTxtConnectionErrorContinueTitle},
    {"/Alerts/ballon_connection_crystal", K::Balloon, &L::alertTxtConnectionErrorCrystalsAlertTitle},
    {"/Alerts/aviso-loading-yellow-bar", K::LoadingBar, &L::alertTxtLoading},
    {"/Alerts/alert-quit-game", K::Balloon, &L::alertTxtQuitGame},
    {"/Alerts/btn-quit-yes", K::Button, &L::alertTxtQuitGameYesText},
    {"/Alerts/btn-quit-no", K::Button, &L::alertTxtQuitGameNoText},
    {"/ContinuePanel/lbl_continue", K::Logo, &L::continueTxtContinueLabel},
    {"/ContinuePanel/btn_continue_yes_ad", K::Button, &L::continueTxtYesText},
    {"/ContinuePanel/btn_continue_no", K::Button, &L::continueTxtNoText},
    {"/HUDPanel/inverted-gravity-red-glow", K::RedGlow, &L::hudTxtInvertedGravityLabel},
};

}  // namespace

// The path must match a row exactly, with its leading slash, its letter case and its spelling, and
// without an extension: "/HelpPanel/btn_play" finds a Button lettered with helpTxtPlay, while
// "HelpPanel/btn_play" and "/HelpPanel/btn_play.png" find nothing. Before applying the row's words
// to a LanguageMaster, test them for nullptr, which the alert about getting yellow crystals
// carries because it shows a crystal instead of a title.
const ImageDesign* FindImageDesign(std::string_view path) {
    // The scan runs from the top and stops at the first match, so a second row with the same path
    // would never be reached; apart from that the order of the rows has no effect. A new row with
    // both words and a pictogram should be a Tutorial, since PaintImage gives the other kinds'
    // pictograms the same box as the words.
    auto it =
        std::find_if(std::begin(kDesigns), std::end(kDesigns), [&](const ImageDesign& d) { return d.path == path; });
    // The address is that of the row in the static table, so it stays valid for the whole run and
    // is not the caller's to free.
    return it == std::end(kDesigns) ? nullptr : &*it;
}
