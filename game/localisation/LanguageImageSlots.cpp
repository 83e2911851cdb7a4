// SPDX-License-Identifier: MIT
#include "game/localisation/LanguageImageSlots.h"

#include <array>

namespace {

// A slot is named as its element with "Img" or "Btn" made "Spt"; the controls title's is
// controlSptLogo.
constexpr std::array<LanguageImageSlot, 62> kSlots = {{
    {"storeImgLogo", "storeSptLogo", "/StorePanel/store_logo"},
    {"storeImgBarAttack", "storeSptBarAttack", "/StorePanel/bar_attack"},
    {"storeImgPowerShot", "storeSptPowerShot", "/StorePanel/power_shot_double_shot"},
    {"storeImgYouHavePowerShot", "storeSptYouHavePowerShot", "/StorePanel/you_have_text"},
    {"storeImgSuperShot", "storeSptSuperShot", "/StorePanel/super_shot_triple_shot"},
    {"storeImgYouHaveSuperShot", "storeSptYouHaveSuperShot", "/StorePanel/you_have_text"},
    {"storeImgBarDefense", "storeSptBarDefense", "/StorePanel/bar_defense"},
    {"storeImgPowerShield", "storeSptPowerShield", "/StorePanel/power_shield_one_shot"},
    {"storeImgYouHavePowerShield", "storeSptYouHavePowerShield", "/StorePanel/you_have_text"},
    {"storeImgMegaShield", "storeSptMegaShield", "/StorePanel/mega_shield_two_shields"},
    {"storeImgYouHaveMegaShield", "storeSptYouHaveMegaShield", "/StorePanel/you_have_text"},
    {"storeImgUltraShield", "storeSptUltraShield", "/StorePanel/ultra_shield_three_shots"},
    {"storeImgYouHaveUltraShield", "storeSptYouHaveUltraShield", "/StorePanel/you_have_text"},
    {"storeImgBarMisc", "storeSptBarMisc", "/StorePanel/bar_misc"},
    {"storeImgFastStart", "storeSptFastStart", "/StorePanel/fast_start"},
    {"storeImgYouHaveFastStart", "storeSptYouHaveFastStart", "/StorePanel/you_have_text"},
    {"storeImgTurboStart", "storeSptTurboStart", "/StorePanel/turbo_start"},
    {"storeImgYouHaveTurboStart", "storeSptYouHaveTurboStart", "/StorePanel/you_have_text"},
    {"storeImgOneCrystalShot", "storeSptOneCrystalShot", "/StorePanel/one_shot_one_crystal"},
    {"storeImgYouHaveOneCrystalShot", "storeSptYouHaveOneCrystalShot", "/StorePanel/you_have_text"},
    {"storeImgHelpSpaceStore", "storeSptHelpSpaceStore", "/StorePanel/ballon_help_store"},
    {"storeImgHelpHowBuy", "storeSptHelpHowBuy", "/StorePanel/alert-how-to-buy"},
    {"storeImgHelpHowEquip", "storeSptHelpHowEquip", "/StorePanel/alert-how-to-equip"},
    {"storeImgHelpHowToGetYellowCrystal", "storeSptHelpHowToGetYellowCrystal",
     "/StorePanel/alert-how-to-get-yellow-crystals"},
    {"controlBtnTapToShootRight", "controlSptTapToShootRight", "/ControlsPanel/tap-to-shoot-button-bar-right"},
    {"controlBtnTapToShootLeft", "controlSptTapToShootLeft", "/ControlsPanel/tap-to-shoot-button-bar-left"},
    {"controlBtnSlideToShoot", "controlSptSlideToShoot", "/ControlsPanel/slide-to-shoot-button-bar"},
    {"controlImgControl", "controlSptLogo", "/ControlsPanel/title-controls"},
    {"creditImgArtist", "creditSptArtist", "/CreditsPanel/lbl_credits_artist"},
    {"creditImgAudio", "creditSptAudio", "/CreditsPanel/lbl_credits_audio"},
    {"creditImgProgrammers", "creditSptProgrammers", "/CreditsPanel/lbl_credits_programmers"},
    {"helpImgLogo", "helpSptLogo", "/HelpPanel/how_to_play_logo"},
    {"helpImgTapToFly", "helpSptTapToFly", "/HelpPanel/tutorial-01-tap-to-fly"},
    {"helpImgReleaseToFall", "helpSptReleaseToFall", "/HelpPanel/tutorial-02-releae-to-fall"},
    {"helpImgScoreFly", "helpSptScoreFly", "/HelpPanel/tutorial-03-score-fly"},
    {"helpImgAvoidLasers", "helpSptAvoidLasers", "/HelpPanel/tutorial-04-avoid-lasers"},
    {"helpImgBlueCrystal", "helpSptBlueCrystal", "/HelpPanel/tutorial-05-blue-crystal"},
    {"helpImgShootingAction", "helpSptShootingAction", "/HelpPanel/tutorial-06-shooting-action"},
    {"helpImgYellowCrystal", "helpSptYellowCrystal", "/HelpPanel/tutorial-07-yellow-crystal"},
    {"helpImgInvertedGravity", "helpSptInvertedGravity", "/HelpPanel/tutorial-08-inverted-gravity"},
    {"helpBtnPlay", "helpSptPlay", "/HelpPanel/btn_play"},
    {"bonusImgYouWon", "bonusSptYouWon", "/BonusCrystalsPanel/you_won"},
    {"bonusImgStore", "bonusSptStore", "/BonusCrystalsPanel/store-label"},
    {"scoreImgLabel", "scoreSptLabel", "/ScorePanel/btn_score"},
    {"scoreImgBest", "scoreSptBest", "/ScorePanel/lbl_best"},
    {"scoreImgPlayAgain", "scoreSptPlayAgain", "/ScorePanel/btn_play_again"},
    {"pauseImgResumeButton", "pauseSptResumeButton", "/PausePanel/resume-button"},
    {"pauseImgLogoImage", "pauseSptLogoImage", "/PausePanel/game_paused_logo"},
    {"readyImgReadyLabel", "readySptReadyLabel", "/ReadyPanel/ready"},
    {"gameoverImgLogoImage", "gameoverSptLogoImage", "/GameOverPanel/logo_game_over"},
    {"alertImgAdsFailure", "alertSptAdsFailure", "/Alerts/ballon-no-ads-for-you"},
    {"alertImgConnectionErrorContinue", "alertSptConnectionErrorContinue", "/Alerts/ballon_connection_continue"},
    {"alertImgConnectionErrorCrystalsAlert", "alertSptConnectionErrorCrystalsAlert",
     "/Alerts/ballon_connection_crystal"},
    {"alertImgLoading", "alertSptLoading", "/Alerts/aviso-loading-yellow-bar"},
    {"alertImgQuitGame", "alertSptQuitGame", "/Alerts/alert-quit-game"},
    {"alertImgQuitGameYesButton", "alertSptQuitGameYesButton", "/Alerts/btn-quit-yes"},
    {"alertImgQuitGameNoButton", "alertSptQuitGameNoButton", "/Alerts/btn-quit-no"},
    {"continueImgLogoImage", "continueSptLogoImage", ""},
    {"continueImgContinueLabel", "continueSptContinueLabel", "/ContinuePanel/lbl_continue"},
    {"continueImgYesButton", "continueSptYesButton", "/ContinuePanel/btn_continue_yes_ad"},
    {"continueImgNoButton", "continueSptNoButton", "/ContinuePanel/btn_continue_no"},
    {"hudImgInvertedGravityLabel", "hudSptInvertedGravityLabel", "/HUDPanel/inverted-gravity-red-glow"},
}};

}  // namespace

// The view points at constant data that lasts as long as the program, so LanguageManager can keep
// pointers to its rows. A new row needs the array's size raised with it: too many rows do not
// compile, but a size larger than the rows leaves blank entries at the end, whose empty path
// LanguageManager would treat like the continue logo's. Slot names must stay unique, since
// SpriteOf returns the first match. Paths need not be: the slots with "YouHave" in their names all
// use "/StorePanel/you_have_text", so one picture serves several elements.
std::span<const LanguageImageSlot> LanguageImageSlots() { return kSlots; }
