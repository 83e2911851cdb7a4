// SPDX-License-Identifier: MIT
#include "game/ui/PlayerSettings.h"

#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/StoredInputType.h"

namespace {

// Levels of the mixer's two channels, in decibels: muted, and as the mixer starts.
constexpr float kMutedDb = -80;
constexpr float kMusicOnDb = 0;
constexpr float kSfxOnDb = -10;

void SwitchOn(engine::Toggle* toggle) {
    if (toggle) toggle->SetIsOn(true);
}

bool IsOn(const engine::Toggle* toggle) { return toggle && toggle->IsOn(); }

}  // namespace

void PlayerSettings::SetMixerLevel(const char* parameter, float dB) {
    if (mainMixer) mainMixer->SetFloat(parameter, dB);
    GameTrace::Emit("setting", {{"key", parameter}, {"value", dB}});
}

void PlayerSettings::LoadAudioConfig() {
    if (musicConfig) musicConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    if (sfxConfig) sfxConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));
}

void PlayerSettings::ToggleMusicAction() {
    const bool muted = IsOn(musicConfig);
    SetMixerLevel("MusicVolume", muted ? kMutedDb : kMusicOnDb);
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, !muted);
}

void PlayerSettings::ToggleSFXAction() {
    const bool muted = IsOn(sfxConfig);
    SetMixerLevel("SFXVolume", muted ? kMutedDb : kSfxOnDb);
    PersistenceHelper::Save(DataKey::SFXConfigEnabled, !muted);
}

void PlayerSettings::CheckControls() {
    if (StoredInputType().empty()) StoreInputType(InputType::TapRight);
}

void PlayerSettings::ControlsAction() {
    RefreshInputTypeSettings();
    if (reduceEffectsControl) reduceEffectsControl->SetIsOn(CameraManager::StoredReduceEffects());
    gui_.panels.SwitchPanel(controlsPanel);
    gui_.equippedBar.EnableSparkEffect(false);
}

void PlayerSettings::RefreshInputTypeSettings() {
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

void PlayerSettings::ToggleSlideToShootControlAction() {
    if (IsOn(slideToShootControl)) StoreInputType(InputType::Slide);
}

void PlayerSettings::ToggleTapToShootLeftControlAction() {
    if (IsOn(tapToShootLeftControl)) StoreInputType(InputType::TapLeft);
}

void PlayerSettings::ToggleTapToShootRightControlAction() {
    if (IsOn(tapToShootRightControl)) StoreInputType(InputType::TapRight);
}

// Stored only when it differs: opening the controls screen sets the switch from the store.
void PlayerSettings::ToggleReduceEffectsAction() {
    const bool on = IsOn(reduceEffectsControl);
    if (on != CameraManager::StoredReduceEffects()) CameraManager::StoreReduceEffects(on);
}
