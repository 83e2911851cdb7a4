// SPDX-License-Identifier: MIT
#pragma once
// Every screen of the game, as the parts below: the panels (one of them, the current panel, in
// front over the blurred game), the HUD beside them, the game-flow screens, the menus and
// settings, the help and the keys page, the store screen with its bubbles and the main menu's equipped bar, the
// alerts and the interface sounds. Each part owns its panels and actions; the manager hears
// the game's changes, hands each state to the parts that react to it, runs the sequences of
// all of them (so stopping its sequences stops every countdown and bubble at once), and keeps
// each operation the rest of the game calls under its usual name, in one line. The interface
// never creates objects: it only shows, hides and fills the ones the scene made.
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/Sequence.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"
#include "game/player/InputType.h"
#include "game/store/Powerup.h"
#include "game/ui/Alerts.h"
#include "game/ui/EquippedBar.h"
#include "game/ui/GameFlowScreens.h"
#include "game/ui/HelpScreen.h"
#include "game/ui/HighscoresScreen.h"
#include "game/ui/Hud.h"
#include "game/ui/InterfaceSounds.h"
#include "game/ui/KeysScreen.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/Panels.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/StoreScreen.h"
#include "game/ui/StoreTutorials.h"
#include "game/ui/WatchBar.h"

// Gives the rest of the game one object to call and passes each call to the part that does the
// work. Awake subscribes to the game's state and to the player's score and crystal count, and
// those changes come back in through the HandleOnChange methods. A state goes on to the HUD, the
// flow and the menus in turn, while the two numbers go to the HUD alone. The parts live inside the
// manager by value, and those built with *this can reach one another through it.
class GUIManager : public BaseManager<GUIManager> {
public:
    using Panel = Panels::Panel;

    // Declared ahead of the parts that take *this: members are built in this order and destroyed
    // in reverse, so the panels exist before those parts and outlast them.
    Panels panels;
    // Receives a manager that is still being built. A part's constructor may keep the reference,
    // but the members declared after it do not exist yet, so using them has to wait until
    // construction is over.
    Hud hud{*this};
    GameFlowScreens flow{*this};
    MenuScreens menus{*this};
    PlayerSettings settings{*this};
    HelpScreen help{*this};
    KeysScreen keys{*this};
    StoreScreen store{*this};
    StoreTutorials tutorials{*this};
    EquippedBar equippedBar{*this};
    HighscoresScreen highscores{*this};
    // This part and the two below it are built without the manager, so they are handed no way to
    // reach the other parts.
    WatchBar watchBar;
    Alerts alerts;
    InterfaceSounds sounds;

    // The part of the interface that owns a control's action.
    template <class Part>
    Part& PartOf() {
        // The tuple holds references to the members, so the result stays valid after the tuple
        // itself is gone, for as long as the manager lives. Picking by type compiles only when
        // Part occurs exactly once: PartOf<Hud>() gives hud, and a new part has to be listed here
        // before it can be asked for.
        return std::get<Part&>(std::tie(panels, hud, flow, menus, settings, help, keys, store, tutorials, equippedBar,
                                        highscores, watchBar, alerts, sounds));
    }

    // Subscribes only to the managers that exist when it runs; one created later would go unheard.
    // It then sets the last help page, checks the controls and draws the local highscore board.
    void Awake() override;
    // Each part's handler returns before the next one starts, so the flow and the menus see what
    // the HUD has already done. The other parts are told nothing of the state from here.
    void HandleOnChangeState(GameState state);

    // Panels.
    static void ShowPanel(Panel* panel) { Panels::ShowPanel(panel); }
    // Static like ShowPanel: it acts on the panel it is given and needs no manager object, whereas
    // the current-panel operations below go through this manager's own panels.
    static void HidePanel(Panel* panel) { Panels::HidePanel(panel); }
    void ShowCurrentPanel() { panels.ShowCurrentPanel(); }
    void HideCurrentPanel() { panels.HideCurrentPanel(); }
    void SwitchPanel(Panel* panel) { panels.SwitchPanel(panel); }
    static void OpenOverlay(Panel* overlay) { Panels::OpenOverlay(overlay); }
    static void CloseOverlay(Panel* overlay) { Panels::CloseOverlay(overlay); }
    // Returned by value, so the caller's copy stays the same when another panel comes to the
    // front.
    std::string GetNameCurrentPanel() const { return panels.GetNameCurrentPanel(); }

    // HUD.
    void HandleOnChangeScore(int value) { hud.HandleOnChangeScore(value); }
    void HandleOnChangeYellowCrystals(int yellowCrystals) { hud.HandleOnChangeYellowCrystals(yellowCrystals); }
    void SetCurrentScore(const std::string& value) { hud.SetCurrentScore(value); }
    InputType CurrentInputType() const { return hud.CurrentInputType(); }
    // Goes to the HUD, while RefreshInputTypeSettings goes to the settings part. Neither forwards
    // to the other here, so a caller that needs both has to make both calls.
    void LoadInputTypeSettings() { hud.LoadInputTypeSettings(); }
    void ShowInvertedGravityLabel() { hud.ShowInvertedGravityLabel(); }
    void HideInvertedGravityLabel() { hud.HideInvertedGravityLabel(); }
    // Hands the sequence back to the caller, who passes it to StartSequence. Started on the
    // manager, it ends with everything else when StopAllSequences is called.
    engine::Sequence DecreaseInversedGravityTimer() { return hud.DecreaseInversedGravityTimer(); }
    void ResetGravityFlow() { hud.ResetGravityFlow(); }
    void AddEnergy() { hud.AddEnergy(); }
    void ResetEnergy() { hud.ResetEnergy(); }
    void ShakeEnergyBar() { hud.ShakeEnergyBar(); }
    void NormalizeEnergyBar() { hud.NormalizeEnergyBar(); }
    void EnableShotButtonLeft() { hud.EnableShotButtonLeft(); }
    void DisableShotButtonLeft() { hud.DisableShotButtonLeft(); }
    void EnableShotButtonRight() { hud.EnableShotButtonRight(); }
    void DisableShotButtonRight() { hud.DisableShotButtonRight(); }
    void ShootButtonTap() { hud.ShootButtonTap(); }

    // Game flow.
    void ShowNewBestScore() { flow.ShowNewBestScore(); }
    void HideNewBestScore() { flow.HideNewBestScore(); }
    void PlayAction() { flow.PlayAction(); }
    void PlayAgainAction() { flow.PlayAgainAction(); }
    void PauseAction() { flow.PauseAction(); }
    void PauseMenuAction() { flow.PauseMenuAction(); }
    void ResumeAction() { flow.ResumeAction(); }
    void ResumePauseAction() { flow.ResumePauseAction(); }
    void YesContinueAction() { flow.YesContinueAction(); }
    void NoContinueAction() { flow.NoContinueAction(); }
    void CloseConnectionErrorContinueAlert() { flow.CloseConnectionErrorContinueAlert(); }
    void QuitGame() { flow.QuitGame(); }
    bool QuitGameOpen() const { return flow.QuitGameOpen(); }
    void QuitGameYesAction() { flow.QuitGameYesAction(); }
    void QuitGameNoAction() { flow.QuitGameNoAction(); }
    // The two ready countdowns are separate entries because the way back from a continue and the
    // way back from a pause end differently; take the one that matches how the run was stopped.
    engine::Sequence CountdownReady() { return flow.CountdownReady(); }
    engine::Sequence CountdownReadyPause() { return flow.CountdownReadyPause(); }
    engine::Sequence CountdownContinue() { return flow.CountdownContinue(); }

    // The main menu and its small screens.
    void MainMenu() { menus.MainMenu(); }
    void PlayMenuMusic() { menus.PlayMenuMusic(); }
    void MenuAction() { menus.MenuAction(); }
    void CreditsAction() { menus.CreditsAction(); }
    void FreeCrystalsAction() { menus.FreeCrystalsAction(); }
    void BonusCrystalsAction() { menus.BonusCrystalsAction(); }
    void LeaderboardAction() { menus.LeaderboardAction(); }

    // Settings.
    void LoadAudioConfig() { settings.LoadAudioConfig(); }
    void ToggleMusicAction() { settings.ToggleMusicAction(); }
    void ToggleSFXAction() { settings.ToggleSFXAction(); }
    void CheckControls() { settings.CheckControls(); }
    void ControlsAction() { settings.ControlsAction(); }
    void RefreshInputTypeSettings() { settings.RefreshInputTypeSettings(); }
    void ToggleSlideToShootControlAction() { settings.ToggleSlideToShootControlAction(); }
    void ToggleTapToShootLeftControlAction() { settings.ToggleTapToShootLeftControlAction(); }
    void ToggleTapToShootRightControlAction() { settings.ToggleTapToShootRightControlAction(); }

    // Help.
    void HelpAction() { help.HelpAction(); }
    void ShowTutorialFrames() { help.ShowTutorialFrames(); }
    void HideTutorialFrames() { help.HideTutorialFrames(); }
    void CheckHelpPlayButton(int currentPage) { help.CheckHelpPlayButton(currentPage); }
    void HelpPlayAction() { help.HelpPlayAction(); }
    void MenuTutorialAction() { help.MenuTutorialAction(); }
    void PrivacyPolicyAction() { help.PrivacyPolicyAction(); }

    // The store screen.
    void SpaceStoreAction() { store.SpaceStoreAction(); }
    void RefreshStoreData() { store.RefreshStoreData(); }
    // The eight buy actions differ only in the power-up they fix. A new power-up needs its own
    // pair here, one action to buy it and one to toggle it.
    void BuyPowerShotAction() { store.BuyAction(Powerup::PowerShot); }
    void BuySuperShotAction() { store.BuyAction(Powerup::SuperShot); }
    void BuyPowerShieldAction() { store.BuyAction(Powerup::PowerShield); }
    void BuyMegaShieldAction() { store.BuyAction(Powerup::MegaShield); }
    void BuyUltraShieldAction() { store.BuyAction(Powerup::UltraShield); }
    void BuyFastStartAction() { store.BuyAction(Powerup::FastStart); }
    void BuyTurboStartAction() { store.BuyAction(Powerup::TurboStart); }
    // The name says OneCrystalShot and the value CrystalShot: one power-up under two spellings, as
    // in its toggle action below.
    void BuyOneCrystalShotAction() { store.BuyAction(Powerup::CrystalShot); }
    void TogglePowerShotAction() { store.ToggleAction(Powerup::PowerShot); }
    void ToggleSuperShotAction() { store.ToggleAction(Powerup::SuperShot); }
    void TogglePowerShieldAction() { store.ToggleAction(Powerup::PowerShield); }
    void ToggleMegaShieldAction() { store.ToggleAction(Powerup::MegaShield); }
    void ToggleUltraShieldAction() { store.ToggleAction(Powerup::UltraShield); }
    void ToggleFastStartAction() { store.ToggleAction(Powerup::FastStart); }
    void ToggleTurboStartAction() { store.ToggleAction(Powerup::TurboStart); }
    void ToggleOneCrystalShotAction() { store.ToggleAction(Powerup::CrystalShot); }
    void SparkUpYouHave() { store.SparkUpYouHave(); }

    // The store's bubbles.
    void LoadKeyTutorialEquip() { tutorials.LoadKeyTutorialEquip(); }
    void SpaceStoreHelpAction() { tutorials.SpaceStoreHelpAction(); }
    // Opening a bubble gives a sequence to start, while the matching Close call further down acts
    // directly and returns nothing.
    engine::Sequence StartSpaceStoreTutorial() { return tutorials.StartSpaceStoreTutorial(); }
    engine::Sequence StartHowToBuyTutorial() { return tutorials.StartHowToBuyTutorial(); }
    engine::Sequence StartHowToEquipTutorial() { return tutorials.StartHowToEquipTutorial(); }
    engine::Sequence StartEquippedBarTutorial() { return tutorials.StartEquippedBarTutorial(); }
    engine::Sequence StartHowToGetYellowCrystalsTutorial() { return tutorials.StartHowToGetYellowCrystalsTutorial(); }
    void CloseSpaceStoreTutorial() { tutorials.CloseSpaceStoreTutorial(); }
    void CloseHowToBuyTutorial() { tutorials.CloseHowToBuyTutorial(); }
    void CloseHowToEquipTutorial() { tutorials.CloseHowToEquipTutorial(); }
    void CloseEquippedBarTutorial() { tutorials.CloseEquippedBarTutorial(); }
    void CloseHowToGetYellowCrystalsTutorial() { tutorials.CloseHowToGetYellowCrystalsTutorial(); }

    // The main menu's store corner.
    void LoadEquippedBar() { equippedBar.LoadEquippedBar(); }
    void ShowEffectStore() { equippedBar.ShowEffectStore(); }
    void EnableSparkEffect(bool enableEffect) { equippedBar.EnableSparkEffect(enableEffect); }
    void SetStoreEffect(bool visible) { equippedBar.SetStoreEffect(visible); }
    bool GetStoreEffect() const { return equippedBar.GetStoreEffect(); }

    // Alerts and interface sounds.
    void CloseConnectionErrorCrystalsAlert() { alerts.CloseConnectionErrorCrystalsAlert(); }
    void CloseAdsFailureAlert() { alerts.CloseAdsFailureAlert(); }
    void AccessDeniedSfx() { sounds.AccessDeniedSfx(); }
    void DialogCloseSfx() { sounds.DialogCloseSfx(); }
    void DialogPopupSfx() { sounds.DialogPopupSfx(); }
    void ItemBuySfx() { sounds.ItemBuySfx(); }
    void ItemEquipSfx() { sounds.ItemEquipSfx(); }
    void ItemUnequipSfx() { sounds.ItemUnequipSfx(); }
    void MenuSelectSfx() { sounds.MenuSelectSfx(); }
    void SlideChangeSfx() { sounds.SlideChangeSfx(); }
};
