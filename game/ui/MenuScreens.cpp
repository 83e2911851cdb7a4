// SPDX-License-Identifier: MIT
#include "game/ui/MenuScreens.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameTrace.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlayGameServicesManager.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// The bonus is drawn from [3, 11): 3 to 10 crystals.
constexpr int kBonusMin = 3;
constexpr int kBonusEnd = 11;

}  // namespace

// States other than MainMenu are ignored. The music is asked for here and not in MainMenu(), so
// coming back from one of the menu's own screens through MenuAction does not ask for the track
// again.
void MenuScreens::HandleOnChangeState(GameState state) {
    if (state != GameState::MainMenu) return;
    MainMenu();
    PlayMenuMusic();
}

// Reloads the mute switches, the mixer and the equipped bar on each return, so the menu shows what
// is stored now and not what it showed when it was last left.
void MenuScreens::MainMenu() {
    gui_.tutorials.CloseStoreBubbles();
    gui_.panels.SwitchPanel(mainMenuPanel);
    gui_.equippedBar.ShowBalance();
    gui_.settings.LoadAudioConfig();
    gui_.equippedBar.LoadEquippedBar();
    gui_.equippedBar.ShowEffectStore();
}

void MenuScreens::PlayMenuMusic() {
    if (auto* audio = AudioManager::Instance()) audio->Play(Music::Menu);
}

void MenuScreens::MenuAction() { MainMenu(); }

void MenuScreens::CreditsAction() {
    gui_.panels.SwitchPanel(creditsPanel);
    gui_.equippedBar.EnableSparkEffect(false);
}

// Only the analytics entry: the reward itself is BonusCrystalsAction, bound after it.
void MenuScreens::FreeCrystalsAction() {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(AnalyticsKeys::Ads, "AdsFreeCrystal");
}

// The amount is drawn once and used for the label, the inventory and the trace, so the three
// agree. The crystals are given before the panel switch, so the reward does not depend on the
// bonus screen or its label being present in the scene.
void MenuScreens::BonusCrystalsAction() {
    const int n = gui_.context().random.Range(kBonusMin, kBonusEnd);
    if (bonusCrystals) bonusCrystals->text = std::to_string(n);
    engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, n);
    GameTrace::Emit("bonus", {{"crystals", n}});
    InterfaceSounds::Play(gui_.sounds.sfxFreeCrystals);
    gui_.panels.SwitchPanel(bonusCrystalsPanel);
    gui_.equippedBar.EnableSparkEffect(false);
    if (sparkBonusCrystal) sparkBonusCrystal->Play();
}

// The games service shows its board once the player is signed in (at once on this machine's).
void MenuScreens::LeaderboardAction() {
    if (auto* games = PlayGameServicesManager::Instance()) games->Login(true);
}
