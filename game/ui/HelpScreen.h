// SPDX-License-Identifier: MIT
#pragma once
// The help screen: eight pages in a paged scroll view, which a first-time player pages through
// before the first run and whose last page then offers the play control; the privacy-policy
// control shares the foot of the screen with it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/UIElement.h"
#include "game/ui/Panels.h"

class GUIManager;

class HelpScreen {
public:
    explicit HelpScreen(GUIManager& gui) : gui_(gui) {}

    Panels::Panel* helpPanel = nullptr;
    // The eight pages, in page order.
    Panels::Panel* tapToFlyPanel = nullptr;
    Panels::Panel* releaseToFallPanel = nullptr;
    Panels::Panel* scoreFlyPanel = nullptr;
    Panels::Panel* avoidLasersPanel = nullptr;
    Panels::Panel* blueCrystalPanel = nullptr;
    Panels::Panel* shootingActionPanel = nullptr;
    Panels::Panel* yellowCrystalPanel = nullptr;
    Panels::Panel* invertedGravityPanel = nullptr;
    engine::Text* helpPlayButton = nullptr;           // its object is the play control
    engine::Text* helpPrivacyPolicyButton = nullptr;  // its object is the privacy-policy control
    int32_t helpLastPage = 7;
    // What the platform does for the game: opening a web page.
    std::function<void(const std::string&)> openUrl;

    void HelpAction();
    void ShowTutorialFrames();
    void HideTutorialFrames();
    void CheckHelpPlayButton(int currentPage);
    void HelpPlayAction();
    void MenuTutorialAction();
    void PrivacyPolicyAction();
    std::array<Panels::Panel*, 8> HelpPages() const;

private:
    GUIManager& gui_;
    int lastHelpPageReported = -1;
};
