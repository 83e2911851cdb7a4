#pragma once
// Every screen of the game: the full-screen panels (one of them, `currentPanel`, in front over
// the blurred game), the HUD beside them, the overlay dialogs and alerts; the reaction to each
// game state, the countdowns and the actions the scene binds to the controls. The manager
// never creates interface objects: it only shows, hides and fills the ones the scene made.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/Sequence.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/core/BaseManager.h"
#include "game/core/GameState.h"
#include "game/player/InputType.h"

class GUIManager : public BaseManager<GUIManager> {
public:
    using Panel = engine::CanvasGroup;

    // Game-over and HUD texts.
    engine::Text* score = nullptr;                    // final score on the game-over panel
    engine::Text* currentScore = nullptr;             // live score on the HUD
    engine::Text* bestScore = nullptr;                // stored best on the game-over panel
    engine::Text* currentCurrencyCrystals = nullptr;  // yellow crystals of this run, on the HUD
    engine::UIParticles* energyBarEffect = nullptr;   // glow of the energy bar, moved in depth
    engine::Text* timerReady = nullptr;
    engine::Text* timerContinue = nullptr;
    engine::Animator* energyBarAnimator = nullptr;    // bool "Shake"
    engine::Image* energyFlow = nullptr;              // filling of the energy bar, 0 to 1
    engine::Image* gravityInversedFlow = nullptr;     // filling of the inverted-gravity bar
    engine::Text* gravityInversedText = nullptr;      // enabled only while gravity is inverted

    // The one full-screen panel in front; the scene sets its first value (the main menu).
    Panel* currentPanel = nullptr;
    Panel* continuePanel = nullptr;
    Panel* gameOverPanel = nullptr;
    Panel* hudPanel = nullptr;
    Panel* mainMenuPanel = nullptr;
    Panel* pausePanel = nullptr;
    Panel* readyPanel = nullptr;
    Panel* connectionErrorContinueAlert = nullptr;  // overlays
    Panel* quitGameAlert = nullptr;
    Panel* newBestScore = nullptr;  // the badge on the game-over panel

    // The tap-to-shoot buttons: present for the scheme of the run, interactable while charged.
    engine::Button* shotButtonLeft = nullptr;
    engine::Button* shotButtonRight = nullptr;
    InputType currentInputType = kDefaultInputType;
    engine::Button* tapToShootLeftButton = nullptr;
    engine::Button* tapToShootRightButton = nullptr;

    // The main menu's store corner: balances, the equipped bar and the store sparks.
    engine::Text* currencyCrystals = nullptr;    // crystal balance on the main menu
    engine::Text* crystalsSpaceStore = nullptr;  // crystal balance on the store screen
    engine::Image* equippedBarAttackSlot = nullptr;
    engine::Image* equippedBarDefenseSlot = nullptr;
    engine::Image* equippedBarMiscSlot = nullptr;
    std::string attackDefaultIcon, defenseDefaultIcon, miscDefaultIcon;
    std::string powerShotIcon, superShotIcon, powerShieldIcon, megaShieldIcon, ultraShieldIcon;
    std::string fastStartIcon, turboStartIcon, oneCrystalIcon;
    engine::UIParticles* sparkStoreLeft = nullptr;
    engine::UIParticles* sparkStoreRight = nullptr;

    // The store screen: per row its price, "you have" amount, buy button and equip toggle.
    engine::Text* powerShotPrice = nullptr;
    engine::Text* powerShotAmount = nullptr;
    engine::Button* powerShotBuy = nullptr;
    engine::Toggle* powerShotEquip = nullptr;
    engine::Text* superShotPrice = nullptr;
    engine::Text* superShotAmount = nullptr;
    engine::Button* superShotBuy = nullptr;
    engine::Toggle* superShotEquip = nullptr;
    engine::Text* powerShieldPrice = nullptr;
    engine::Text* powerShieldAmount = nullptr;
    engine::Button* powerShieldBuy = nullptr;
    engine::Toggle* powerShieldEquip = nullptr;
    engine::Text* megaShieldPrice = nullptr;
    engine::Text* megaShieldAmount = nullptr;
    engine::Button* megaShieldBuy = nullptr;
    engine::Toggle* megaShieldEquip = nullptr;
    engine::Text* ultraShieldPrice = nullptr;
    engine::Text* ultraShieldAmount = nullptr;
    engine::Button* ultraShieldBuy = nullptr;
    engine::Toggle* ultraShieldEquip = nullptr;
    engine::Text* fastStartPrice = nullptr;
    engine::Text* fastStartAmount = nullptr;
    engine::Button* fastStartBuy = nullptr;
    engine::Toggle* fastStartEquip = nullptr;
    engine::Text* turboStartPrice = nullptr;
    engine::Text* turboStartAmount = nullptr;
    engine::Button* turboStartBuy = nullptr;
    engine::Toggle* turboStartEquip = nullptr;
    engine::Text* oneCrystalShotPrice = nullptr;
    engine::Text* oneCrystalShotAmount = nullptr;
    engine::Button* oneCrystalShotBuy = nullptr;
    engine::Toggle* oneCrystalShotEquip = nullptr;
    // The spark beside each row's amount, flashed after its first buy.
    engine::UIParticles* sparkPowerShot = nullptr;
    engine::UIParticles* sparkSuperShot = nullptr;
    engine::UIParticles* sparkPowerShield = nullptr;
    engine::UIParticles* sparkMegaShield = nullptr;
    engine::UIParticles* sparkUltraShield = nullptr;
    engine::UIParticles* sparkFastStart = nullptr;
    engine::UIParticles* sparkTurboStart = nullptr;
    engine::UIParticles* sparkCystalShot = nullptr;
    Panel* spaceStorePanel = nullptr;
    engine::ScrollRect* scrollSpaceStore = nullptr;  // still while a store bubble is shown

    // The store's one-time bubbles: each an overlay, its image (enabled only while shown) and
    // its animator. The equipped-bar bubble lies over the main menu, the others over the store.
    Panel* helpSpaceStorePanel = nullptr;
    engine::Image* helpSpaceStore = nullptr;
    engine::Animator* helpSpaceStoreAnimator = nullptr;
    Panel* helpHowToBuyPanel = nullptr;
    engine::Image* helpHowToBuy = nullptr;
    engine::Animator* helpHowToBuyAnimator = nullptr;
    Panel* helpHowToEquipPanel = nullptr;
    engine::Image* helpHowToEquip = nullptr;
    engine::Animator* helpHowToEquipAnimator = nullptr;
    Panel* helpEquippedBarPanel = nullptr;
    engine::Image* helpEquippedBar = nullptr;
    engine::Animator* helpEquippedBarAnimator = nullptr;
    Panel* helpHowToGetYellowCrystalsPanel = nullptr;
    engine::Image* helpHowToGetYellowCrystals = nullptr;
    engine::Animator* helpHowToGetYellowCrystalsAnimator = nullptr;

    // The eight help pages, in page order.
    Panel* tapToFlyPanel = nullptr;
    Panel* releaseToFallPanel = nullptr;
    Panel* scoreFlyPanel = nullptr;
    Panel* avoidLasersPanel = nullptr;
    Panel* blueCrystalPanel = nullptr;
    Panel* shootingActionPanel = nullptr;
    Panel* yellowCrystalPanel = nullptr;
    Panel* invertedGravityPanel = nullptr;
    // One source per interface sound, each holding its clip.
    engine::AudioSource* sfxAccessDenied = nullptr;
    engine::AudioSource* sfxDialogClose = nullptr;
    engine::AudioSource* sfxDialogOpen = nullptr;
    engine::AudioSource* sfxItemBuy = nullptr;
    engine::AudioSource* sfxItemEquip = nullptr;
    engine::AudioSource* sfxItemUnequip = nullptr;
    engine::AudioSource* sfxMenuSelect = nullptr;
    engine::AudioSource* sfxFreeCrystals = nullptr;
    engine::AudioSource* sfxSlideChange = nullptr;
    engine::Text* bonusCrystals = nullptr;
    Panel* bonusCrystalsPanel = nullptr;
    Panel* creditsPanel = nullptr;
    Panel* helpPanel = nullptr;
    Panel* controlsPanel = nullptr;
    Panel* adsFailureAlert = nullptr;
    Panel* connectionErrorCrystalsAlert = nullptr;
    Panel* loadingAlert = nullptr;
    engine::Toggle* musicConfig = nullptr;  // on means muted
    engine::Toggle* sfxConfig = nullptr;
    engine::AudioMixer* mainMixer = nullptr;
    engine::Toggle* slideToShootControl = nullptr;
    engine::Toggle* tapToShootLeftControl = nullptr;
    engine::Toggle* tapToShootRightControl = nullptr;
    engine::Text* helpPlayButton = nullptr;           // its object is the play control
    engine::Text* helpPrivacyPolicyButton = nullptr;  // its object is the privacy-policy control
    int32_t helpLastPage = 7;
    engine::UIParticles* sparkBonusCrystal = nullptr;

    // What the platform does for the game: quitting the application and opening a web page.
    std::function<void()> quitApplication;
    std::function<void(const std::string&)> openUrl;

    // A store row's elements and a bubble's, as the store's tables list them.
    struct StoreRow;
    struct Bubble;

    void Awake() override;

    // The part of the interface that owns a control's action.
    template <class Part>
    Part& PartOf() {
        static_assert(std::is_same_v<Part, GUIManager>);
        return *this;
    }

    // Panels.
    static void ShowPanel(Panel* panel);
    static void HidePanel(Panel* panel);
    void ShowCurrentPanel();
    void HideCurrentPanel();
    void SwitchPanel(Panel* panel);
    static void OpenOverlay(Panel* overlay);
    static void CloseOverlay(Panel* overlay);
    std::string GetNameCurrentPanel() const;

    // Reactions to the game and the player.
    void HandleOnChangeState(GameState state);
    void HandleOnChangeScore(int value);
    void HandleOnChangeYellowCrystals(int yellowCrystals);
    void SetCurrentScore(const std::string& value);  // the head start writes its bonus here
    InputType CurrentInputType() const { return currentInputType; }
    void LoadInputTypeSettings();

    // HUD.
    void ShowNewBestScore();
    void HideNewBestScore();
    void ShowInvertedGravityLabel();
    void HideInvertedGravityLabel();
    engine::Sequence DecreaseInversedGravityTimer();
    void ResetGravityFlow();
    void AddEnergy();
    void ResetEnergy();
    void ShakeEnergyBar();
    void NormalizeEnergyBar();
    void EnableShotButtonLeft();
    void DisableShotButtonLeft();
    void EnableShotButtonRight();
    void DisableShotButtonRight();
    void ShootButtonTap();

    // Game flow.
    void MainMenu();
    void Playing();
    void Pause();
    void Continue();
    void GameOver();
    void PlayMenuMusic();
    void PlayAction();
    void PlayAgainAction();
    void PauseAction();
    void ResumeAction();
    void ResumePauseAction();
    void MenuAction();
    void YesContinueAction();
    void NoContinueAction();
    void QuitGame();
    void QuitGameYesAction();
    void QuitGameNoAction();
    void CloseConnectionErrorContinueAlert();
    engine::Sequence CountdownReady();
    engine::Sequence CountdownReadyPause();
    engine::Sequence CountdownContinue();

    // The store screen, mirroring the inventory, and the main menu's store corner.
    void SpaceStoreAction();
    void RefreshStoreData();
    void BuyPowerShotAction();
    void BuySuperShotAction();
    void BuyPowerShieldAction();
    void BuyMegaShieldAction();
    void BuyUltraShieldAction();
    void BuyFastStartAction();
    void BuyTurboStartAction();
    void BuyOneCrystalShotAction();
    void TogglePowerShotAction();
    void ToggleSuperShotAction();
    void TogglePowerShieldAction();
    void ToggleMegaShieldAction();
    void ToggleUltraShieldAction();
    void ToggleFastStartAction();
    void ToggleTurboStartAction();
    void ToggleOneCrystalShotAction();
    void LoadKeyTutorialEquip();
    void SpaceStoreHelpAction();
    engine::Sequence StartSpaceStoreTutorial();
    engine::Sequence StartHowToBuyTutorial();
    engine::Sequence StartHowToEquipTutorial();
    engine::Sequence StartEquippedBarTutorial();
    engine::Sequence StartHowToGetYellowCrystalsTutorial();
    void CloseSpaceStoreTutorial();
    void CloseHowToBuyTutorial();
    void CloseHowToEquipTutorial();
    void CloseEquippedBarTutorial();
    void CloseHowToGetYellowCrystalsTutorial();
    void SparkUpYouHave();
    void LoadEquippedBar();
    void ShowEffectStore();
    void EnableSparkEffect(bool enableEffect);
    void SetStoreEffect(bool visible);
    bool GetStoreEffect() const;

    // Menus, settings and help.
    void LoadAudioConfig();
    void ToggleMusicAction();
    void ToggleSFXAction();
    void CheckControls();
    void ControlsAction();
    void RefreshInputTypeSettings();
    void ToggleSlideToShootControlAction();
    void ToggleTapToShootLeftControlAction();
    void ToggleTapToShootRightControlAction();
    void HelpAction();
    void ShowTutorialFrames();
    void HideTutorialFrames();
    void CheckHelpPlayButton(int currentPage);
    void HelpPlayAction();
    void MenuTutorialAction();
    void CreditsAction();
    void PrivacyPolicyAction();
    void FreeCrystalsAction();
    void BonusCrystalsAction();
    void LeaderboardAction();
    void CloseConnectionErrorCrystalsAlert();
    void CloseAdsFailureAlert();

    // Interface sounds, each on its own source.
    void AccessDeniedSfx();
    void DialogCloseSfx();
    void DialogPopupSfx();
    void ItemBuySfx();
    void ItemEquipSfx();
    void ItemUnequipSfx();
    void MenuSelectSfx();
    void SlideChangeSfx();

private:
    engine::Sequence CountdownReadyFor(bool afterContinue);
    void ResumeWith(engine::Sequence countdown);
    void MoveEnergyBarEffectBack();
    void SetMixerLevel(const char* parameter, float dB);
    // The control scheme is a plain preferences string under the key InputType.
    static std::string StoredInputType();
    static bool HasStoredInputType();
    static void StoreInputType(InputType type);
    std::array<Panel*, 8> HelpPages() const;
    static void PlaySound(engine::AudioSource* source);
    static const StoreRow& RowOf(int powerup);
    void Buy(const StoreRow& row);
    void ToggleRow(const StoreRow& row);
    void RefreshRow(const StoreRow& row);
    engine::Sequence ShowBubble(Bubble bubble);
    void CloseBubble(const Bubble& bubble);
    void CloseStoreBubbles();

    bool refreshingStore = false;  // toggles set by a refresh already show the inventory

    int lastHelpPageReported = -1;
};
