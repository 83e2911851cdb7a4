// SPDX-License-Identifier: MIT
#pragma once
// The player's settings: the music and sound switches of the main menu, kept in the
// preferences and applied to the mixer, and the controls screen choosing the control scheme
// and the two volumes (a muted channel stays muted whatever its volume says).
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataKey.h"
#include "game/ui/Panels.h"
#include "game/ui/VolumeLevels.h"

class GUIManager;

class PlayerSettings {
public:
    explicit PlayerSettings(GUIManager& gui) : gui_(gui) {}

    engine::Toggle* musicConfig = nullptr;  // on means muted
    engine::Toggle* sfxConfig = nullptr;
    engine::AudioMixer* mainMixer = nullptr;
    Panels::Panel* controlsPanel = nullptr;
    engine::Toggle* slideToShootControl = nullptr;  // the three schemes, one of them on
    engine::Toggle* tapToShootLeftControl = nullptr;
    engine::Toggle* tapToShootRightControl = nullptr;
    engine::Toggle* reduceEffectsControl = nullptr;  // "reduce flashing and shake"
    engine::Slider* musicVolumeControl = nullptr;    // 0 to 100 %
    engine::Slider* sfxVolumeControl = nullptr;
    engine::Text* musicVolumeValue = nullptr;  // the percentage beside its slider
    engine::Text* sfxVolumeValue = nullptr;
    engine::GameObject* fullScreenRow = nullptr;  // shown only when there is a window to fill the screen
    engine::Toggle* fullScreenControl = nullptr;

    void LoadAudioConfig();
    void ToggleMusicAction();
    void ToggleSFXAction();
    void CheckControls();
    void ControlsAction();
    void RefreshInputTypeSettings();
    void ToggleSlideToShootControlAction();
    void ToggleTapToShootLeftControlAction();
    void ToggleTapToShootRightControlAction();
    void ToggleReduceEffectsAction();
    void MusicVolumeAction();
    void SFXVolumeAction();
    void ToggleFullScreenAction();

private:
    void SetMixerLevel(const char* parameter, float dB);
    // The level the channel plays at now: its volume, or silence while its switch mutes it.
    static float PlayingDb(const VolumeChannel& channel, DataKey enabled);
    void ShowVolume(engine::Slider* slider, engine::Text* value, const VolumeChannel& channel);
    void VolumeAction(engine::Slider* slider, engine::Text* value, const VolumeChannel& channel, DataKey enabled);

    GUIManager& gui_;
};
