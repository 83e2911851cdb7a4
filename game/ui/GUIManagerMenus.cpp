// The secondary screens and settings: music and sound switches, the control scheme, the help
// pages, credits, the privacy policy, free crystals, the alerts and the interface sounds.
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/OnlineServices.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// Levels of the mixer's two channels, in decibels: muted, and as the mixer starts.
constexpr float kMutedDb = -80;
constexpr float kMusicOnDb = 0;
constexpr float kSfxOnDb = -10;
// The bonus is drawn from [3, 11): 3 to 10 crystals.
constexpr int kBonusMin = 3;
constexpr int kBonusEnd = 11;

// Built on the first call and kept until the program ends, so the returned reference can be held.
const std::string& InputTypeKey() {
    static const std::string key{DataKeyName(DataKey::InputType)};
    return key;
}

// Switches the control's whole game object, not just the one component, so whatever else sits on
// that object goes with it.
void SetPresent(engine::Component* control, bool present) {
    if (control) control->gameObject().SetActive(present);
}

void SwitchOn(engine::Toggle* toggle) {
    if (toggle) toggle->SetIsOn(true);
}

// A missing toggle reads as off, which the two audio actions take as not muted.
bool IsOn(const engine::Toggle* toggle) { return toggle && toggle->IsOn(); }

}  // namespace

// With no store the result is empty, which CheckControls takes to mean that no scheme has been
// chosen.
std::string GUIManager::StoredInputType() {
    engine::Preferences* store = PersistenceHelper::Store();
    return store ? store->GetString(InputTypeKey()) : std::string();
}

bool GUIManager::HasStoredInputType() {
    engine::Preferences* store = PersistenceHelper::Store();
    return store && store->HasKey(InputTypeKey());
}

void GUIManager::StoreInputType(InputType type) {
    const std::string name{InputTypeName(type)};
    if (engine::Preferences* store = PersistenceHelper::Store()) store->SetString(InputTypeKey(), name);
    // Traced even when there is no store to write to, so the trace shows the choice made and does
    // not prove it was saved.
    GameTrace::Emit("setting", {{"key", InputTypeKey()}, {"value", name}});
}

void GUIManager::SetMixerLevel(const char* parameter, float dB) {
    if (mainMixer) mainMixer->SetFloat(parameter, dB);
    GameTrace::Emit("setting", {{"key", parameter}, {"value", dB}});
}

void GUIManager::LoadAudioConfig() {
    // The saved flag and the toggle are opposites: the flag says the music is on, the toggle says
    // it is muted. A saved false switches the toggle on, and ToggleMusicAction would then set -80
    // dB and save false again, so the pair stays in step.
    if (musicConfig) musicConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    if (sfxConfig) sfxConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));
}

void GUIManager::ToggleMusicAction() {
    // Reads the toggle's present position and flips nothing, so running it twice leaves the same
    // level and the same saved flag.
    const bool muted = IsOn(musicConfig);
    SetMixerLevel("MusicVolume", muted ? kMutedDb : kMusicOnDb);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, !muted);
}

void GUIManager::ToggleSFXAction() {
    const bool muted = IsOn(sfxConfig);
    SetMixerLevel("SFXVolume", muted ? kMutedDb : kSfxOnDb);
    PersistenceHelper::Save(DataKey::SFXConfigEnabled, !muted);
}

void GUIManager::CheckControls() {
    // Writes only when nothing is stored, so a player's own choice survives. The default matches
    // the control RefreshInputTypeSettings switches on when no key exists; change the two
    // together.
    if (StoredInputType().empty()) StoreInputType(InputType::TapRight);
}

void GUIManager::ControlsAction() {
    RefreshInputTypeSettings();
    SwitchPanel(controlsPanel);
    EnableSparkEffect(false);
}

void GUIManager::RefreshInputTypeSettings() {
    if (!HasStoredInputType()) {
        SwitchOn(tapToShootRightControl);
        return;
    }
    switch (InputTypeFromName(StoredInputType())) {
        case InputType::TapLeft: SwitchOn(tapToShootLeftControl); break;
        case InputType::TapRight: SwitchOn(tapToShootRightControl); break;
        case InputType::Slide: SwitchOn(slideToShootControl); break;
    }
}

void GUIManager::ToggleSlideToShootControlAction() {
    // Only a control that is on stores its scheme. Without the test, an action run for the control
    // being switched off would overwrite the new choice with the old one.
    if (IsOn(slideToShootControl)) StoreInputType(InputType::Slide);
}

void GUIManager::ToggleTapToShootLeftControlAction() {
    if (IsOn(tapToShootLeftControl)) StoreInputType(InputType::TapLeft);
}

void GUIManager::ToggleTapToShootRightControlAction() {
    if (IsOn(tapToShootRightControl)) StoreInputType(InputType::TapRight);
}

void GUIManager::HelpAction() {
    SwitchPanel(helpPanel);
    // MenuTutorialAction hides the pages one by one, so each visit has to show them again;
    // switching to the help panel does not do that here.
    ShowTutorialFrames();
    EnableSparkEffect(false);
}

void GUIManager::ShowTutorialFrames() {
    for (Panel* page : HelpPages()) ShowPanel(page);
    // Brings back the button that CheckHelpPlayButton hides when it puts the play button up on the
    // last page.
    SetPresent(helpPrivacyPolicyButton, true);
}

void GUIManager::HideTutorialFrames() {
    for (Panel* page : HelpPages()) HidePanel(page);
}

void GUIManager::CheckHelpPlayButton(int currentPage) {
    // The pager asks every frame it glides; the trace hears of each page once it is reached.
    if (currentPage != lastHelpPageReported) GameTrace::Emit("help_page", {{"index", currentPage}});
    // Set before the early return, so pages are still traced once each for a player who has
    // finished the tutorial.
    lastHelpPageReported = currentPage;
    if (PersistenceHelper::Load<bool>(DataKey::GameplayTutorial) || currentPage != helpLastPage) return;
    SetPresent(helpPlayButton, true);
    SetPresent(helpPrivacyPolicyButton, false);
}

void GUIManager::HelpPlayAction() {
    // Saved before the call below: PlayAction tests this flag and would otherwise send the player
    // back to the first help page instead of starting the run.
    PersistenceHelper::Save(DataKey::GameplayTutorial, true);
    PlayAction();
}

void GUIManager::MenuTutorialAction() {
    HideTutorialFrames();
    MainMenu();
}

void GUIManager::CreditsAction() {
    SwitchPanel(creditsPanel);
    EnableSparkEffect(false);
}

void GUIManager::PrivacyPolicyAction() {
    const std::string& address = OnlineServices::Current().settings.privacyPolicyUrl;
    // Needs both a callback to open the page and an address; with either missing the button does
    // nothing.
    if (openUrl && !address.empty()) openUrl(address);
}

// Only the analytics entry: the reward itself is BonusCrystalsAction, bound after it.
void GUIManager::FreeCrystalsAction() {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SaveLog(AnalyticsKeys::Ads, "AdsFreeCrystal");
}

void GUIManager::BonusCrystalsAction() {
    const int n = engine::Random::Default().Range(kBonusMin, kBonusEnd);
    // Shows the amount just won, not the balance, and the same n is given to the inventory, so the
    // screen and the gift agree.
    if (bonusCrystals) bonusCrystals->text = std::to_string(n);
    engine::Inventory::Instance().Give(StoreAssets::CRYSTAL_CURRENCY_ID, n);
    GameTrace::Emit("bonus", {{"crystals", n}});
    PlaySound(sfxFreeCrystals);
    SwitchPanel(bonusCrystalsPanel);
    EnableSparkEffect(false);
    // A separate effect from the two store sparks, so switching those off just above does not stop
    // it.
    if (sparkBonusCrystal) sparkBonusCrystal->Play();
}

// There is no leaderboard to show.
void GUIManager::LeaderboardAction() {}

// Only closes, unlike CloseConnectionErrorContinueAlert, which also starts a countdown again.
void GUIManager::CloseConnectionErrorCrystalsAlert() { CloseOverlay(connectionErrorCrystalsAlert); }
void GUIManager::CloseAdsFailureAlert() { CloseOverlay(adsFailureAlert); }

void GUIManager::AccessDeniedSfx() { PlaySound(sfxAccessDenied); }
void GUIManager::DialogCloseSfx() { PlaySound(sfxDialogClose); }
void GUIManager::DialogPopupSfx() { PlaySound(sfxDialogOpen); }
void GUIManager::ItemBuySfx() { PlaySound(sfxItemBuy); }
void GUIManager::ItemEquipSfx() { PlaySound(sfxItemEquip); }
void GUIManager::ItemUnequipSfx() { PlaySound(sfxItemUnequip); }
void GUIManager::MenuSelectSfx() { PlaySound(sfxMenuSelect); }
void GUIManager::SlideChangeSfx() { PlaySound(sfxSlideChange); }
