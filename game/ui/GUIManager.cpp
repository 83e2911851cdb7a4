// The panel operations, the reaction to each game state and the HUD.
#include "game/ui/GUIManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/player/PlayerManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraManager.h"

namespace {

// The energy glow sits this deep while flying and 50 further back whenever play stops.
constexpr float kEnergyBarEffectDepth = -20;
constexpr float kEnergyBarEffectStepBack = 50;
constexpr float kGravityDrainRate = 1.0f / 6.0f;  // per second of game time

void SetBlur(bool on) {
    auto* camera = CameraManager::Instance();
    if (!camera) return;
    if (on)
        camera->EnableBlurEffect();
    else
        camera->DisableBlurEffect();
}

void SetPresent(engine::Button* button, bool present) {
    if (button) button->gameObject().SetActive(present);
}

}  // namespace

void GUIManager::Awake() {
    if (auto* game = GameManager::Instance())
        game->AddOnChangeState(*this, [this](GameState state) { HandleOnChangeState(state); });
    if (auto* player = PlayerManager::Instance()) {
        player->AddOnChangeScore(*this, [this](int value) { HandleOnChangeScore(value); });
        player->AddOnChangeYellowCrystals(*this, [this](int value) { HandleOnChangeYellowCrystals(value); });
    }
    helpLastPage = 7;
    CheckControls();
}

void GUIManager::ShowPanel(Panel* panel) {
    if (!panel) return;
    panel->alpha = 1;
    panel->interactable = true;
    panel->blocksRaycasts = true;
}

void GUIManager::HidePanel(Panel* panel) {
    if (!panel) return;
    panel->alpha = 0;
    panel->interactable = false;
    panel->blocksRaycasts = false;
}

void GUIManager::ShowCurrentPanel() {
    ShowPanel(currentPanel);
    SetBlur(true);
}

void GUIManager::HideCurrentPanel() {
    HidePanel(currentPanel);
    SetBlur(false);
}

void GUIManager::SwitchPanel(Panel* panel) {
    if (!panel) return;  // a screen the scene lacks: the current one stays in front
    HideCurrentPanel();
    currentPanel = panel;
    ShowCurrentPanel();
    GameTrace::Emit("panel", {{"name", panel->gameObject().name()}});
}

void GUIManager::OpenOverlay(Panel* overlay) {
    if (!overlay) return;
    overlay->alpha = 1;
    overlay->blocksRaycasts = true;
    GameTrace::Emit("overlay", {{"name", overlay->gameObject().name()}, {"open", true}});
}

void GUIManager::CloseOverlay(Panel* overlay) {
    if (!overlay) return;
    overlay->alpha = 0;
    overlay->blocksRaycasts = false;
    GameTrace::Emit("overlay", {{"name", overlay->gameObject().name()}, {"open", false}});
}

std::string GUIManager::GetNameCurrentPanel() const {
    return currentPanel ? currentPanel->gameObject().name() : std::string();
}

void GUIManager::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::MainMenu:
            MainMenu();
            PlayMenuMusic();
            break;
        case GameState::PrepareStart: LoadInputTypeSettings(); break;
        case GameState::Start:
        case GameState::Resume:
            ShowPanel(hudPanel);
            Playing();
            break;
        case GameState::Paused:
            HidePanel(hudPanel);
            Pause();
            break;
        case GameState::Continue:
            HidePanel(hudPanel);
            Continue();
            break;
        case GameState::GameOver:
            HidePanel(hudPanel);
            GameOver();
            break;
        default: break;  // Tutorial, Intro and Ready change nothing here
    }
}

void GUIManager::HandleOnChangeScore(int value) { SetCurrentScore(std::to_string(value)); }

void GUIManager::HandleOnChangeYellowCrystals(int yellowCrystals) {
    if (currentCurrencyCrystals) currentCurrencyCrystals->text = std::to_string(yellowCrystals);
}

void GUIManager::SetCurrentScore(const std::string& value) {
    if (currentScore) currentScore->text = value;
}

void GUIManager::LoadInputTypeSettings() {
    currentInputType = InputTypeFromName(StoredInputType());
    SetPresent(tapToShootLeftButton, currentInputType == InputType::TapLeft);
    SetPresent(tapToShootRightButton, currentInputType == InputType::TapRight);
    if (tapToShootLeftButton) tapToShootLeftButton->interactable = false;
    if (tapToShootRightButton) tapToShootRightButton->interactable = false;
}

void GUIManager::Playing() {
    HideCurrentPanel();
    if (energyBarEffect) ExtensionMethods::SetPositionZ(energyBarEffect->transform(), kEnergyBarEffectDepth);
}

void GUIManager::Pause() { MoveEnergyBarEffectBack(); }

void GUIManager::MoveEnergyBarEffectBack() {
    if (!energyBarEffect) return;
    engine::Transform& t = energyBarEffect->transform();
    ExtensionMethods::SetPositionZ(t, t.position().z - kEnergyBarEffectStepBack);
}

void GUIManager::ShowNewBestScore() {
    if (newBestScore) newBestScore->alpha = 1;
}

void GUIManager::HideNewBestScore() {
    if (newBestScore) newBestScore->alpha = 0;
}

void GUIManager::ShowInvertedGravityLabel() {
    if (gravityInversedText) gravityInversedText->SetEnabled(true);
}

void GUIManager::HideInvertedGravityLabel() {
    if (gravityInversedText) gravityInversedText->SetEnabled(false);
}

// Six seconds of game time, eased: the bar ends near empty rather than exactly at 0.
engine::Sequence GUIManager::DecreaseInversedGravityTimer() {
    auto flow = gravityInversedFlow ? gravityInversedFlow->SelfRef<engine::Image>() : engine::Ref<engine::Image>();
    if (flow) flow->fillAmount = 1;
    float progress = 0;
    while (progress < 1) {
        progress += engine::Time::deltaTime * kGravityDrainRate;
        if (engine::Image* image = flow.get()) {
            const float eased = std::clamp(std::sin(std::numbers::pi_v<float> * progress / 6) * 0.1f, 0.0f, 1.0f);
            image->fillAmount += (0 - image->fillAmount) * eased;
        }
        co_await engine::NextFrame{};
    }
}

void GUIManager::ResetGravityFlow() {
    if (gravityInversedFlow) gravityInversedFlow->fillAmount = 0;
}

void GUIManager::AddEnergy() {
    if (!energyFlow) return;
    const auto* player = PlayerManager::Instance();
    // A charge of no crystals (never set by the game) fills the bar with the first one.
    const int32_t toShot = player ? std::max<int32_t>(player->CrystalsToShot(), 1) : 3;
    energyFlow->fillAmount = std::min(energyFlow->fillAmount + 1.0f / static_cast<float>(toShot), 1.0f);
}

void GUIManager::ResetEnergy() {
    if (energyFlow) energyFlow->fillAmount = 0;
}

void GUIManager::ShakeEnergyBar() {
    if (energyBarAnimator) energyBarAnimator->SetBool("Shake", true);
}

void GUIManager::NormalizeEnergyBar() {
    if (energyBarAnimator) energyBarAnimator->SetBool("Shake", false);
}

void GUIManager::EnableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = true;
}

void GUIManager::DisableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = false;
}

void GUIManager::EnableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = true;
}

void GUIManager::DisableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = false;
}

void GUIManager::ShootButtonTap() {
    if (auto* player = PlayerManager::Instance()) StartSequence(player->Shoot());
}

std::array<GUIManager::Panel*, 8> GUIManager::HelpPages() const {
    return {tapToFlyPanel,    releaseToFallPanel,  scoreFlyPanel,      avoidLasersPanel,
            blueCrystalPanel, shootingActionPanel, yellowCrystalPanel, invertedGravityPanel};
}

void GUIManager::PlaySound(engine::AudioSource* source) {
    if (auto* audio = AudioManager::Instance()) audio->Play(source);
}
