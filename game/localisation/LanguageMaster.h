// SPDX-License-Identifier: MIT
#pragma once
// A text table: one string per text of the interface. A new table has every key unset; each
// language's table sets its strings when it is made. The first part of a key names the screen
// that shows it. The key list is written once, below, and gives both the fields and their order.
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The key list reads a few keys a line, as written; the formatter would stair-step it.
// clang-format off
#define LANGUAGE_MASTER_KEYS(KEY)                                                               \
    KEY(menuTxtCredits) KEY(menuTxtHighscores) KEY(menuTxtPlay) KEY(menuTxtStore)               \
    KEY(menuTxtFreeCrystal) KEY(menuTxtMusicBar) KEY(menuTxtSfxBar) KEY(menuTxtEquippedBarTitle) \
    KEY(menuTxtEquippedBarDescription) KEY(menuTxtEquippedBarClose) KEY(menuTxtPrivacyPolicy)   \
    KEY(storeTxtLogo) KEY(storeTxtMenu) KEY(storeTxtBarAttack) KEY(storeTxtPowerShotTitle)      \
    KEY(storeTxtPowerShotDescription) KEY(storeTxtYouHave) KEY(storeTxtSuperShotTitle)          \
    KEY(storeTxtSuperShotDescription) KEY(storeTxtBarDefense) KEY(storeTxtPowerShieldTitle)     \
    KEY(storeTxtPowerShieldDescription) KEY(storeTxtMegaShieldTitle)                            \
    KEY(storeTxtMegaShieldDescription) KEY(storeTxtUltraShieldTitle)                            \
    KEY(storeTxtUltraShieldDescription) KEY(storeTxtBarMisc) KEY(storeTxtFastStartTitle)        \
    KEY(storeTxtFastStartDescription) KEY(storeTxtTurboStartTitle)                              \
    KEY(storeTxtTurboStartDescription) KEY(storeTxtOneCrystalShotTitle)                         \
    KEY(storeTxtOneCrystalShotDescription) KEY(storeTxtHelpSpaceStoreTitle)                     \
    KEY(storeTxtHelpSpaceStoreBuy) KEY(storeTxtHelpSpaceStoreTitlePowerup)                      \
    KEY(storeTxtHelpSpaceStoreDescriptionPowerup) KEY(storeTxtHelpSpaceStoreIconPowerup)        \
    KEY(storeTxtHelpSpaceStoreClose) KEY(storeTxtHelpHowToBuyTitle)                             \
    KEY(storeTxtHelpHowToBuyDescriptionPowerup) KEY(storeTxtHelpHowToBuyTitlePowerup)           \
    KEY(storeTxtHelpHowToBuyDescription) KEY(storeTxtHelpHowToBuyClose)                         \
    KEY(storeTxtHowToEquipTitle) KEY(storeTxtHowToEquipTitlePowerup)                            \
    KEY(storeTxtHowToEquipDescriptionPowerup) KEY(storeTxtHowToEquipDescription)                \
    KEY(storeTxtHowToEquipClose) KEY(storeTxtHowToGetYellowCrystalDescription)                  \
    KEY(storeTxtHowToGetYellowCrystalClose) KEY(controlTxtLogo) KEY(controlTxtMenu)             \
    KEY(controlTxtTapToShootRightTitle) KEY(controlTxtTapToShootRightDescription)               \
    KEY(controlTxtTapToShootLeftTitle) KEY(controlTxtTapToShootLeftDescription)                 \
    KEY(controlTxtSlideToShootTitle) KEY(controlTxtSlideToShootDescription) KEY(creditTxtMenu)  \
    KEY(creditTxtArtist) KEY(creditTxtAudio) KEY(creditTxtProgrammers) KEY(helpTxtLogo)         \
    KEY(helpTxtMenu) KEY(helpTxtTapToFlyTitle) KEY(helpTxtTapToFlyDescription)                  \
    KEY(helpTxtReleaseToFallTitle) KEY(helpTxtReleaseToFallDescription) KEY(helpTxtScoreFlyTitle) \
    KEY(helpTxtScoreFlyDescription) KEY(helpTxtAvoidLasersTitle) KEY(helpTxtAvoidLasersDescription) \
    KEY(helpTxtBlueCrystalTitle) KEY(helpTxtBlueCrystalDescription) KEY(helpTxtShootingActionTitle) \
    KEY(helpTxtShootingActionDescription) KEY(helpTxtYellowCrystalTitle)                        \
    KEY(helpTxtYellowCrystalDescription) KEY(helpTxtInvertedGravityTitle)                       \
    KEY(helpTxtInvertedGravityDescription) KEY(helpTxtPlay) KEY(bonusTxtYouWon)                 \
    KEY(scoreTxtGameOverLabel) KEY(scoreTxtLabel) KEY(scoreTxtBest) KEY(scoreTxtPlayAgain)      \
    KEY(scoreNewBestText) KEY(pauseTxtResumeText) KEY(pauseTxtLogoText) KEY(readyTxtReadyLabel) \
    KEY(alertTxtAdsFailure) KEY(alertTxtAdsFailureClose) KEY(alertTxtConnectionErrorContinueTitle) \
    KEY(alertTxtConnectionErrorContinueDescription) KEY(alertTxtConnectionErrorContinueClose)   \
    KEY(alertTxtConnectionErrorCrystalsAlertTitle)                                              \
    KEY(alertTxtConnectionErrorCrystalsAlertDescription)                                        \
    KEY(alertTxtConnectionErrorCrystalsAlertClose) KEY(alertTxtLoading) KEY(alertTxtQuitGame)   \
    KEY(alertTxtQuitGameYesText) KEY(alertTxtQuitGameNoText) KEY(continueTxtLogoText)           \
    KEY(continueTxtContinueLabel) KEY(continueTxtYesText) KEY(continueTxtNoText)                \
    KEY(hudTxtInvertedGravityLabel) KEY(saveTxtWaiting) KEY(saveTxtUnreadable) \
    KEY(saveTxtReadOnly) KEY(saveTxtUnsaved) KEY(hudTxtHoldToFly) KEY(controlTxtReduceEffects) \
    KEY(controlTxtMusicVolume) KEY(controlTxtSfxVolume) KEY(menuTxtSwitchOn) KEY(menuTxtSwitchOff) \
    KEY(controlTxtFullScreen) \
    KEY(controlTxtKeys) KEY(keysTxtLogo) KEY(keysTxtMouse) KEY(keysTxtKeyboard) \
    KEY(keysTxtGamepad) KEY(keysTxtThrust) KEY(keysTxtShoot) KEY(keysTxtPause) KEY(keysTxtBack) \
    KEY(keysTxtNavigate) KEY(keysTxtFullScreen) KEY(keysTxtThrustMouse) \
    KEY(keysTxtThrustKeyboard) KEY(keysTxtThrustGamepad) KEY(keysTxtShootMouse) \
    KEY(keysTxtShootKeyboard) KEY(keysTxtPauseMouse) KEY(keysTxtEscape) KEY(keysTxtPauseGamepad) \
    KEY(keysTxtBackMouse) KEY(keysTxtBackGamepad) KEY(keysTxtNavigateMouse) \
    KEY(keysTxtNavigateKeyboard) KEY(keysTxtNavigateGamepad) KEY(keysTxtFullScreenMouse) \
    KEY(keysTxtFullScreenKeyboard) KEY(keysTxtReturn) \
    KEY(highscoresTxtEmpty) KEY(highscoresTxtWatch) KEY(highscoresTxtMenu) KEY(watchTxtPause) \
    KEY(watchTxtResume) KEY(watchTxtLeave) KEY(saveTxtSetAside)
// clang-format on

class LanguageMaster {
public:
    // Virtual because the language tables derive from this class: deleting one through a
    // LanguageMaster pointer must run the derived destructor.
    virtual ~LanguageMaster() = default;

// An optional keeps "not set" apart from "set to an empty text". A field starts without a value,
// so a key that a language's constructor leaves out can be noticed by the reader of the table
// instead of passing for a blank text.
#define LANGUAGE_MASTER_FIELD(key) std::optional<std::string> key;
    // Expands to one public field per key, in list order: KEY(menuTxtPlay) declares
    // std::optional<std::string> menuTxtPlay. A key must therefore be a valid C++ name, and one
    // listed twice does not compile. A key added to the list appears here and in Keys() by itself,
    // but it has no value until each language's constructor gives it one. Removing or renaming a
    // key breaks the build wherever a table still sets the old field, which shows what is left to
    // change.
    LANGUAGE_MASTER_KEYS(LANGUAGE_MASTER_FIELD)
#undef LANGUAGE_MASTER_FIELD

    struct Key {
        // The key exactly as spelled in the list, made from the same token as the field, so the
        // two cannot drift apart. It views a string literal and stays valid for the whole run.
        std::string_view name;
        // Points at a field of the class, not at a text of one table, so a single list of keys
        // serves every language. It is applied to a table to reach the text: for a table t and a
        // key k, t.*k.text is the optional string, which still has to be checked for a value
        // before it is read. With k named "menuTxtPlay" this is the same object as t.menuTxtPlay.
        // Through a non-const table it can also be used to set the text.
        std::optional<std::string> LanguageMaster::*text;
    };
    // Every key, in the order the texts are written into the interface.
    static std::span<const Key> Keys();
};
