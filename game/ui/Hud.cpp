// SPDX-License-Identifier: MIT
#include "game/ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/player/PlayerManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/StoredInputType.h"

namespace {

// The energy glow sits this deep while flying and 50 further back whenever play stops.
constexpr float kEnergyBarEffectDepth = -20;
constexpr float kEnergyBarEffectStepBack = 50;
constexpr float kGravityDrainRate = 1.0f / 6.0f;  // per second of game time

void SetPresent(engine::Button* button, bool present) {
    if (button) button->gameObject().SetActive(present);
}

}  // namespace

void Hud::HandleOnChangeState(GameState state) {
    switch (state) {
        case GameState::PrepareStart: LoadInputTypeSettings(); break;
        case GameState::Start:
        case GameState::Resume:
            Panels::ShowPanel(hudPanel);
            PutEnergyBarEffectInPlay();
            break;
        case GameState::GameOver:
            // The live score goes with the run; it is not shown again in this scene.
            if (currentScore) currentScore->SetEnabled(false);
            [[fallthrough]];
        case GameState::Paused:
        case GameState::Continue:
            Panels::HidePanel(hudPanel);
            MoveEnergyBarEffectBack();
            break;
        default: break;  // the menu, Tutorial, Intro and Ready leave the HUD as it is
    }
}

void Hud::HandleOnChangeScore(int value) { SetCurrentScore(std::to_string(value)); }

void Hud::HandleOnChangeYellowCrystals(int yellowCrystals) {
    if (currentCurrencyCrystals) currentCurrencyCrystals->text = std::to_string(yellowCrystals);
}

void Hud::SetCurrentScore(const std::string& value) {
    if (currentScore) currentScore->text = value;
}

void Hud::LoadInputTypeSettings() {
    currentInputType = InputTypeFromName(StoredInputType());
    SetPresent(tapToShootLeftButton, currentInputType == InputType::TapLeft);
    SetPresent(tapToShootRightButton, currentInputType == InputType::TapRight);
    if (tapToShootLeftButton) tapToShootLeftButton->interactable = false;
    if (tapToShootRightButton) tapToShootRightButton->interactable = false;
}

void Hud::PutEnergyBarEffectInPlay() {
    if (energyBarEffect) ExtensionMethods::SetPositionZ(energyBarEffect->transform(), kEnergyBarEffectDepth);
}

void Hud::MoveEnergyBarEffectBack() {
    if (!energyBarEffect) return;
    engine::Transform& t = energyBarEffect->transform();
    ExtensionMethods::SetPositionZ(t, t.position().z - kEnergyBarEffectStepBack);
}

void Hud::ShowInvertedGravityLabel() {
    if (gravityInversedText) gravityInversedText->SetEnabled(true);
    // A language without the image has its words in the text alone.
    if (gravityInversedImage && !gravityInversedImage->sprite.empty()) gravityInversedImage->SetEnabled(true);
}

void Hud::HideInvertedGravityLabel() {
    if (gravityInversedText) gravityInversedText->SetEnabled(false);
    if (gravityInversedImage) gravityInversedImage->SetEnabled(false);
}

// Six seconds of game time, eased: the bar ends near empty rather than exactly at 0.
engine::Sequence Hud::DecreaseInversedGravityTimer() {
    auto flow = gravityInversedFlow ? gravityInversedFlow->SelfRef<engine::Image>() : engine::Ref<engine::Image>();
    if (flow) flow->fillAmount = 1;
    float progress = 0;
    while (progress < 1) {
        progress += gui_.context().time.deltaTime * kGravityDrainRate;
        if (engine::Image* image = flow.get()) {
            const float eased = std::clamp(std::sin(std::numbers::pi_v<float> * progress / 6) * 0.1f, 0.0f, 1.0f);
            image->fillAmount += (0 - image->fillAmount) * eased;
        }
        co_await engine::NextFrame{};
    }
}

void Hud::ResetGravityFlow() {
    if (gravityInversedFlow) gravityInversedFlow->fillAmount = 0;
}

void Hud::AddEnergy() {
    if (!energyFlow) return;
    const auto* player = PlayerManager::Instance();
    // A charge of no crystals (never set by the game) fills the bar with the first one.
    const int32_t toShot = player ? std::max<int32_t>(player->CrystalsToShot(), 1) : 3;
    energyFlow->fillAmount = std::min(energyFlow->fillAmount + 1.0f / static_cast<float>(toShot), 1.0f);
}

void Hud::ResetEnergy() {
    if (energyFlow) energyFlow->fillAmount = 0;
}

void Hud::ShakeEnergyBar() {
    if (energyBarAnimator) energyBarAnimator->SetBool("Shake", true);
}

void Hud::NormalizeEnergyBar() {
    if (energyBarAnimator) energyBarAnimator->SetBool("Shake", false);
}

void Hud::EnableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = true;
}

void Hud::DisableShotButtonLeft() {
    if (shotButtonLeft) shotButtonLeft->interactable = false;
}

void Hud::EnableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = true;
}

void Hud::DisableShotButtonRight() {
    if (shotButtonRight) shotButtonRight->interactable = false;
}

// On the GUI manager's runner, so a pause stops a shot started here.
void Hud::ShootButtonTap() {
    if (auto* player = PlayerManager::Instance()) gui_.StartSequence(player->Shoot());
}
