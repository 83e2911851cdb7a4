// SPDX-License-Identifier: MIT
#include "game/ui/HelpScreen.h"

#include "engine/GameObject.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/OnlineServices.h"
#include "game/ui/GUIManager.h"

namespace {

// The whole object is switched, not just the text component, so the control it carries goes with
// its label.
void SetPresent(engine::Component* control, bool present) {
    if (control) control->gameObject().SetActive(present);
}

}  // namespace

std::array<Panels::Panel*, 8> HelpScreen::HelpPages() const {
    return {tapToFlyPanel,    releaseToFallPanel,  scoreFlyPanel,      avoidLasersPanel,
            blueCrystalPanel, shootingActionPanel, yellowCrystalPanel, invertedGravityPanel};
}

void HelpScreen::HelpAction() {
    gui_.panels.SwitchPanel(helpPanel);
    ShowTutorialFrames();
    gui_.equippedBar.EnableSparkEffect(false);
}

void HelpScreen::ShowTutorialFrames() {
    // All eight pages are shown together, since the scroll view moves between them; none is shown
    // or hidden as the player pages.
    for (Panels::Panel* page : HelpPages()) Panels::ShowPanel(page);
    // Without an address the link would be a control that does nothing: it is not shown.
    SetPresent(helpPrivacyPolicyButton, !OnlineServices::Of(gui_).settings.privacyPolicyUrl.empty());
}

void HelpScreen::HideTutorialFrames() {
    for (Panels::Panel* page : HelpPages()) Panels::HidePanel(page);
}

void HelpScreen::CheckHelpPlayButton(int currentPage) {
    // The pager asks every frame it glides; the trace hears of each page once it is reached.
    if (currentPage != lastHelpPageReported) GameTrace::Emit("help_page", {{"index", currentPage}});
    lastHelpPageReported = currentPage;
    // Pages count from 0, so the default helpLastPage of 7 is the eighth. Once the tutorial flag
    // is stored, this method no longer brings up the play control.
    if (PersistenceHelper::Load<bool>(DataKey::GameplayTutorial) || currentPage != helpLastPage) return;
    SetPresent(helpPlayButton, true);
    // Both controls share the foot of the screen, so the link makes way for play.
    SetPresent(helpPrivacyPolicyButton, false);
}

void HelpScreen::HelpPlayAction() {
    // The flag must be stored before PlayAction reads it; otherwise PlayAction would open the help
    // again instead of starting the run.
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    gui_.flow.PlayAction();
}

void HelpScreen::MenuTutorialAction() {
    HideTutorialFrames();
    gui_.menus.MainMenu();
}

void HelpScreen::PrivacyPolicyAction() {
    const std::string& address = OnlineServices::Of(gui_).settings.privacyPolicyUrl;
    // The link opens only with both a platform handler and an address; lacking either, the tap is
    // ignored.
    if (openUrl && !address.empty()) openUrl(address);
}
