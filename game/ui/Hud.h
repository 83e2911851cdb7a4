// SPDX-License-Identifier: MIT
#pragma once
// The in-flight display beside whatever panel is in front: the live score, the run's yellow
// crystals, the energy and inverted-gravity bars, and the tap-to-shoot buttons of the scheme
// chosen for the run. Shown while the game is played, hidden whenever play stops.
#include <string>

#include "engine/Sequence.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIParticles.h"
#include "game/core/GameState.h"
#include "game/player/InputType.h"
#include "game/ui/Panels.h"

class GUIManager;

class Hud {
public:
    explicit Hud(GUIManager& gui) : gui_(gui) {}

    Panels::Panel* hudPanel = nullptr;
    engine::Text* currentScore = nullptr;             // live score
    engine::Text* currentCurrencyCrystals = nullptr;  // yellow crystals of this run
    engine::UIParticles* energyBarEffect = nullptr;   // glow of the energy bar, moved in depth
    engine::Animator* energyBarAnimator = nullptr;    // bool "Shake"
    engine::Image* energyFlow = nullptr;              // filling of the energy bar, 0 to 1
    engine::Image* gravityInversedFlow = nullptr;     // filling of the inverted-gravity bar
    engine::Text* gravityInversedText = nullptr;      // enabled only while gravity is inverted
    engine::Image* gravityInversedImage = nullptr;    // the same label's lettered image, likewise

    // The tap-to-shoot buttons: present for the scheme of the run, interactable while charged.
    engine::Button* shotButtonLeft = nullptr;
    engine::Button* shotButtonRight = nullptr;
    InputType currentInputType = kDefaultInputType;
    engine::Button* tapToShootLeftButton = nullptr;
    engine::Button* tapToShootRightButton = nullptr;

    void HandleOnChangeState(GameState state);
    void HandleOnChangeScore(int value);
    void HandleOnChangeYellowCrystals(int yellowCrystals);
    void SetCurrentScore(const std::string& value);  // the head start writes its bonus here
    InputType CurrentInputType() const { return currentInputType; }
    void LoadInputTypeSettings();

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

private:
    void PutEnergyBarEffectInPlay();
    void MoveEnergyBarEffectBack();

    GUIManager& gui_;
};
