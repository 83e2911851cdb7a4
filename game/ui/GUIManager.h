#pragma once
// The interface: panels, the HUD and the game-flow actions bound to its controls.
#include <string>

#include "engine/Sequence.h"
#include "engine/ui/UIElement.h"
#include "game/core/BaseManager.h"
#include "game/player/InputType.h"

class GUIManager : public BaseManager<GUIManager> {
public:
    void PauseAction();

    // Mirrors the inventory (prices, amounts, affordability, equip state) into the store screen.
    void RefreshStoreData();

    engine::Text* currencyCrystals = nullptr;    // crystal balance on the main menu
    engine::Text* crystalsSpaceStore = nullptr;  // crystal balance on the store screen

    // The back key on the main menu: the quit confirmation, or back to the main menu panel.
    void QuitGame();
    void MainMenu();
    const std::string& CurrentPanelName() const { return currentPanelName; }
    // The shooting control of this run.
    InputType CurrentInputType() const { return currentInputType; }
    // The new-best mark of the game-over panel.
    void ShowNewBestScore();
    void HideNewBestScore();
    // The inverted-gravity bar: full when gravity turns, then draining; empty after a continue.
    engine::Sequence DecreaseInversedGravityTimer();
    void ResetInversedGravityBar();

    std::string currentPanelName = "MainMenuPanel";  // scene-object name of the panel shown
    InputType currentInputType = kDefaultInputType;
    bool quitGameShown = false;
    bool newBestScoreShown = false;
    float inversedGravityBar = 0;  // fill, 0 to 1

    // The HUD's score text; a head start writes its bonus score straight into it.
    engine::Text* currentScore = nullptr;
    void SetCurrentScore(const std::string& value);
    void HandleOnChangeScore(int score);

    void Awake() override;

    // The energy bar: fills by one share per blue crystal and shakes while a shot is charged.
    void AddEnergy();
    void ResetEnergy();
    void CompleteEnergy();
    void ShakeEnergyBar();
    void NormalizeEnergyBar();
    float energyBar = 0;  // fill, 0 to 1
    bool energyBarShaking = false;

    // The tap-to-shoot buttons: interactable only while a shot is charged.
    engine::Button* shotButtonLeft = nullptr;
    engine::Button* shotButtonRight = nullptr;
    void EnableShotButtonLeft();
    void DisableShotButtonLeft();
    void EnableShotButtonRight();
    void DisableShotButtonRight();
    // Bound to the tap-to-shoot buttons: the shot runs on this manager, so a pause stops it.
    void ShootButtonTap();

    // The label over the pilot while the red crystal holds it frozen.
    void ShowInvertedGravityLabel() { invertedGravityLabelShown = true; }
    void HideInvertedGravityLabel() { invertedGravityLabelShown = false; }
    bool invertedGravityLabelShown = false;
};
