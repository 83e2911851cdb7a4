// SPDX-License-Identifier: MIT
#include "game/ui/StoreTutorials.h"

#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/core/SequenceHelper.h"
#include "game/ui/GUIManager.h"

// A bubble: its overlay, image, the flag written once shown, and whether it lies over the
// store (whose list then stands still).
struct StoreTutorials::Bubble {
    const char* name;
    Panels::Panel* StoreTutorials::*panel;
    engine::Image* StoreTutorials::*image;
    DataKey shownFlag;
    bool overStore;
};

namespace {

using T = StoreTutorials;

constexpr float kBubbleDelaySeconds = 0.3f;

const T::Bubble kSpaceStoreBubble{"SpaceStore", &T::helpSpaceStorePanel, &T::helpSpaceStore,
                                  DataKey::SpaceStoreTutorial, true};
const T::Bubble kHowToBuyBubble{"HowToBuy", &T::helpHowToBuyPanel, &T::helpHowToBuy, DataKey::HowToBuyTutorial, true};
const T::Bubble kHowToEquipBubble{"HowToEquip", &T::helpHowToEquipPanel, &T::helpHowToEquip,
                                  DataKey::HowToEquipTutorial, true};
const T::Bubble kEquippedBarBubble{"EquippedBar", &T::helpEquippedBarPanel, &T::helpEquippedBar,
                                   DataKey::EquippedBarTutorial, false};
const T::Bubble kHowToGetYellowCrystalsBubble{"HowToGetYellowCrystals", &T::helpHowToGetYellowCrystalsPanel,
                                              &T::helpHowToGetYellowCrystals, DataKey::HowToGetYellowCrystalTutorial,
                                              true};

}  // namespace

void StoreTutorials::SetListStill(bool still) {
    if (engine::ScrollRect* list = gui_.store.scrollSpaceStore) list->SetEnabled(!still);
}

void StoreTutorials::LoadKeyTutorialEquip() {
    if (!PersistenceHelper::Load<bool>(DataKey::HowToEquipTutorial)) gui_.StartSequence(StartHowToEquipTutorial());
}

void StoreTutorials::SpaceStoreHelpAction() { gui_.StartSequence(StartSpaceStoreTutorial()); }

engine::Sequence StoreTutorials::ShowBubble(Bubble bubble) {
    if (bubble.overStore) SetListStill(true);
    co_await SequenceHelper::WaitForRealSeconds(kBubbleDelaySeconds);
    // A player who left the bubble's screen in the meantime (a run started from the menu) would
    // find it over the game, taking every touch: it waits for the next visit instead.
    Panels::Panel* screen = bubble.overStore ? gui_.store.spaceStorePanel : gui_.menus.mainMenuPanel;
    if (gui_.panels.currentPanel != screen || !screen || screen->alpha <= 0) {
        if (bubble.overStore) SetListStill(false);
        // The others come back by their flags; the welcome, shown whenever asked, has none.
        if (bubble.panel == kSpaceStoreBubble.panel) welcomeOwed_ = true;
        co_return;
    }
    gui_.sounds.DialogPopupSfx();
    Panels::OpenOverlay(this->*bubble.panel);
    if (engine::Image* image = this->*bubble.image) image->SetEnabled(true);
    PersistenceHelper::Save(bubble.shownFlag, true);
    GameTrace::Emit("bubble", {{"name", bubble.name}, {"open", true}});
}

void StoreTutorials::CloseBubble(const Bubble& bubble) {
    Panels::CloseOverlay(this->*bubble.panel);
    if (engine::Image* image = this->*bubble.image) image->SetEnabled(false);
    if (bubble.overStore) SetListStill(false);
    GameTrace::Emit("bubble", {{"name", bubble.name}, {"open", false}});
}

engine::Sequence StoreTutorials::StartSpaceStoreTutorial() {
    welcomeOwed_ = false;
    return ShowBubble(kSpaceStoreBubble);
}

void StoreTutorials::ShowWelcomeIfOwed() {
    if (welcomeOwed_) gui_.StartSequence(StartSpaceStoreTutorial());
}
engine::Sequence StoreTutorials::StartHowToBuyTutorial() { return ShowBubble(kHowToBuyBubble); }
engine::Sequence StoreTutorials::StartHowToEquipTutorial() { return ShowBubble(kHowToEquipBubble); }
engine::Sequence StoreTutorials::StartEquippedBarTutorial() { return ShowBubble(kEquippedBarBubble); }
engine::Sequence StoreTutorials::StartHowToGetYellowCrystalsTutorial() {
    return ShowBubble(kHowToGetYellowCrystalsBubble);
}

// The back key leaves the store even under a bubble (the bubble takes touches, not keys): the
// bubble goes with the screen it explains instead of covering the main menu.
void StoreTutorials::CloseStoreBubbles() {
    const auto open = [this](const Bubble& bubble) {
        const Panels::Panel* panel = this->*bubble.panel;
        return panel && panel->blocksRaycasts;
    };
    if (open(kSpaceStoreBubble)) CloseSpaceStoreTutorial();
    for (const Bubble* bubble : {&kHowToBuyBubble, &kHowToEquipBubble, &kHowToGetYellowCrystalsBubble})
        if (open(*bubble)) CloseBubble(*bubble);
}

void StoreTutorials::CloseSpaceStoreTutorial() {
    CloseBubble(kSpaceStoreBubble);
    if (helpSpaceStoreAnimator) helpSpaceStoreAnimator->SetEnabled(false);
}
void StoreTutorials::CloseHowToBuyTutorial() { CloseBubble(kHowToBuyBubble); }
void StoreTutorials::CloseHowToEquipTutorial() {
    CloseBubble(kHowToEquipBubble);
    gui_.store.SparkUpYouHave();
}
void StoreTutorials::CloseEquippedBarTutorial() { CloseBubble(kEquippedBarBubble); }
void StoreTutorials::CloseHowToGetYellowCrystalsTutorial() { CloseBubble(kHowToGetYellowCrystalsBubble); }
