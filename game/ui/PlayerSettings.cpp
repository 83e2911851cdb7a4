// SPDX-License-Identifier: MIT
#include "game/ui/PlayerSettings.h"

#include <string>

#include "engine/Context.h"
#include "engine/platform/FullScreen.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/StoredInputType.h"

namespace {

// Carries the player's settings between the stored preferences, the controls on screen and the
// audio mixer. Loading the audio settings or opening the controls screen copies the stored values
// into the controls; a control's action reads the control, stores its value and applies it where
// it has an effect at once. Because filling a switch can itself run its action, several actions
// first compare with the value already in force. The mixer and the controls may be absent, and are
// checked before use.
void SwitchOn(engine::Toggle* toggle) {
    if (toggle) toggle->SetIsOn(true);
}

bool IsOn(const engine::Toggle* toggle) { return toggle && toggle->IsOn(); }

}  // namespace

// The trace entry is written even without a mixer. LoadAudioConfig sets the mixer directly
// instead, which keeps loading out of the trace.
void PlayerSettings::SetMixerLevel(const char* parameter, float dB) {
    if (mainMixer) mainMixer->SetFloat(parameter, dB);
    GameTrace::Emit("setting", {{"key", parameter}, {"value", dB}});
}

// Muting does not touch the stored volume: the enabled flag only chooses between it and kMutedDb,
// so the old level is there again once the channel is unmuted.
float PlayerSettings::PlayingDb(const VolumeChannel& channel, DataKey enabled) {
    return PersistenceHelper::Load<bool>(enabled) ? StoredVolumeDb(channel) : kMutedDb;
}

// The switches' changes set the mixer as they always have; a volume below full is applied
// here too, quietly, since it is no change of the player's.
void PlayerSettings::LoadAudioConfig() {
    // The preference says enabled while the switch says muted, hence the negation: a stored true
    // turns the switch off.
    if (musicConfig) musicConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::MusicConfigEnabled));
    if (sfxConfig) sfxConfig->SetIsOn(!PersistenceHelper::Load<bool>(DataKey::SFXConfigEnabled));
    if (!mainMixer) return;
    // These writes come after the switches, so the mixer ends at the stored level even when a
    // switch already had the right position and no action ran.
    mainMixer->SetFloat(kMusicChannel.parameter, PlayingDb(kMusicChannel, DataKey::MusicConfigEnabled));
    mainMixer->SetFloat(kSfxChannel.parameter, PlayingDb(kSfxChannel, DataKey::SFXConfigEnabled));
}

// Reads the switch after it has changed. Muting sends kMutedDb and stores false; unmuting sends
// the stored volume and stores true. A missing switch reads as not muted.
void PlayerSettings::ToggleMusicAction() {
    const bool muted = IsOn(musicConfig);
    SetMixerLevel(kMusicChannel.parameter, muted ? kMutedDb : StoredVolumeDb(kMusicChannel));
    PersistenceHelper::Save(DataKey::MusicConfigEnabled, !muted);
}

void PlayerSettings::ToggleSFXAction() {
    const bool muted = IsOn(sfxConfig);
    SetMixerLevel(kSfxChannel.parameter, muted ? kMutedDb : StoredVolumeDb(kSfxChannel));
    PersistenceHelper::Save(DataKey::SFXConfigEnabled, !muted);
}

// The slider is set without notifying, so that showing the stored volume does not run VolumeAction
// as if the player had moved it.
void PlayerSettings::ShowVolume(engine::Slider* slider, engine::Text* value, const VolumeChannel& channel) {
    const int percent = DbToVolume(StoredVolumeDb(channel), channel);
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(percent));
    if (value) value->text = std::to_string(percent) + "%";
}

// Stored only when it differs, like the other settings; heard at once unless muted.
void PlayerSettings::VolumeAction(engine::Slider* slider, engine::Text* value, const VolumeChannel& channel,
                                  DataKey enabled) {
    if (!slider) return;
    // The slider's value is cut to a whole percent before it is converted, and the label is cut
    // the same way: 49.9 is stored and shown as 49.
    const float dB = VolumeToDb(static_cast<int>(slider->Value()), channel);
    if (value) value->text = std::to_string(static_cast<int>(slider->Value())) + "%";
    // The label has been written by now, so it follows the slider even when there is nothing new
    // to store.
    if (dB == StoredVolumeDb(channel)) return;
    StoreVolumeDb(channel, dB);
    // A muted channel's mixer level is left alone and only the trace records the new volume. The
    // next unmute reads it from the store.
    if (PersistenceHelper::Load<bool>(enabled))
        SetMixerLevel(channel.parameter, dB);
    else
        GameTrace::Emit("setting", {{"key", channel.parameter}, {"value", dB}});
}

void PlayerSettings::MusicVolumeAction() {
    VolumeAction(musicVolumeControl, musicVolumeValue, kMusicChannel, DataKey::MusicConfigEnabled);
}

void PlayerSettings::SFXVolumeAction() {
    VolumeAction(sfxVolumeControl, sfxVolumeValue, kSfxChannel, DataKey::SFXConfigEnabled);
}

// Fills in the first choice only when the store is empty, so a scheme the player has picked is
// kept.
void PlayerSettings::CheckControls() {
    if (StoredInputType().empty()) StoreInputType(InputType::TapRight);
}

// The controls are filled before the panel is switched, so the screen comes to the front already
// showing the stored values. Without a full-screen service its row is hidden and its switch is
// left alone.
void PlayerSettings::ControlsAction() {
    RefreshInputTypeSettings();
    if (reduceEffectsControl) reduceEffectsControl->SetIsOn(CameraManager::StoredReduceEffects());
    ShowVolume(musicVolumeControl, musicVolumeValue, kMusicChannel);
    ShowVolume(sfxVolumeControl, sfxVolumeValue, kSfxChannel);
    const engine::FullScreen* screen = gui_.context().Find<engine::FullScreen>();
    if (fullScreenRow) fullScreenRow->SetActive(screen != nullptr);
    if (fullScreenControl && screen) fullScreenControl->SetIsOn(screen->IsFullscreen());
    gui_.panels.SwitchPanel(controlsPanel);
    gui_.equippedBar.EnableSparkEffect(false);
}

void PlayerSettings::RefreshInputTypeSettings() {
    // With nothing stored, the switch shown as on is TapRight, the same scheme that CheckControls
    // stores.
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

// Stores only when the switch has come on. Picking another scheme also turns the old switch off,
// and that change must not write the old scheme over the new one. The two actions below follow the
// same rule.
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

// The window keeps its full screen for the next start itself, as it does when F11 switches it.
void PlayerSettings::ToggleFullScreenAction() {
    engine::FullScreen* screen = gui_.context().Find<engine::FullScreen>();
    const bool on = IsOn(fullScreenControl);
    // Also ends the call when ControlsAction has just set the switch from the window, since the
    // two then agree.
    if (!screen || screen->IsFullscreen() == on) return;
    screen->SetFullscreen(on);
    GameTrace::Emit("setting", {{"key", "FullScreen"}, {"value", on}});
}
