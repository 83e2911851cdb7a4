// SPDX-License-Identifier: MIT
#pragma once
// The store's one-time bubbles that lead a new player through it: the store welcome, how to
// buy, how to equip and how to get yellow crystals over the store, and the equipped bar's over
// the main menu. Each is an overlay, its image (enabled only while shown) and its animator,
// shown after a short delay on the GUI manager and remembered once shown.
#include "engine/Sequence.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIElement.h"
#include "game/ui/Panels.h"

class GUIManager;

class StoreTutorials {
public:
    explicit StoreTutorials(GUIManager& gui) : gui_(gui) {}

    Panels::Panel* helpSpaceStorePanel = nullptr;
    engine::Image* helpSpaceStore = nullptr;
    engine::Animator* helpSpaceStoreAnimator = nullptr;
    Panels::Panel* helpHowToBuyPanel = nullptr;
    engine::Image* helpHowToBuy = nullptr;
    engine::Animator* helpHowToBuyAnimator = nullptr;
    Panels::Panel* helpHowToEquipPanel = nullptr;
    engine::Image* helpHowToEquip = nullptr;
    engine::Animator* helpHowToEquipAnimator = nullptr;
    Panels::Panel* helpEquippedBarPanel = nullptr;
    engine::Image* helpEquippedBar = nullptr;
    engine::Animator* helpEquippedBarAnimator = nullptr;
    Panels::Panel* helpHowToGetYellowCrystalsPanel = nullptr;
    engine::Image* helpHowToGetYellowCrystals = nullptr;
    engine::Animator* helpHowToGetYellowCrystalsAnimator = nullptr;

    // A bubble as the tables of the .cpp list it.
    struct Bubble;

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
    void CloseStoreBubbles();
    // The welcome asked for on a visit left before it showed comes with the next visit.
    void ShowWelcomeIfOwed();

private:
    engine::Sequence ShowBubble(Bubble bubble);
    void CloseBubble(const Bubble& bubble);
    void SetListStill(bool still);  // the store's list, while a bubble lies over it

    GUIManager& gui_;
    bool welcomeOwed_ = false;
};
